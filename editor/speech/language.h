// How a language is read: its transcription rules (.rul) and its names of characters (.key). Both
// files are lines of "key = value ; comment".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

// Letter groups, and what the driver is to get in their place.
class Syns {
 public:
  struct Rule {
    std::string key;    // In upper case.
    std::string value;  // A "*" stands for the name of the key's first character.
  };

  // Replaces the rules. False when there were more lines than the table holds.
  bool LoadRules(std::string_view file);
  // The first rule whose key begins the text; null when there is none.
  const Rule* Match(std::string_view text) const;

 private:
  std::vector<Rule> rules_;
};

// A key is "!" and the character, "@" and its code, or "#" and the scan code of an extended key.
class NamKey {
 public:
  // Replaces the names. False when a line was bad, or its name did not fit.
  bool LoadKeyNames(std::string_view file);
  // A blank and the name, if there is one. The scan code counts only when the character is 0.
  std::string KeyNameText(char character, std::uint8_t scan) const;
  std::string GetCharName(char character) const { return KeyNameText(character, 0); }

 private:
  // Null for a key of no known form.
  std::string* NameOf(std::string_view key);

  std::array<std::string, 256> by_character_;
  std::array<std::string, 256> by_scan_;
};

struct Language {
  Syns rules;
  NamKey names;
};

}  // namespace editor
