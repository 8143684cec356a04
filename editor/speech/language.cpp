/*
 * Parses the two language files into tables and answers lookups in them. Both loaders empty their
 * old table, split the file into lines and cut each line into key and value with one helper. Lines
 * that cannot be split are skipped: silently by the rules, with a false result by the names. A
 * load that returns false still keeps what it had taken.
 */
#include "editor/speech/language.h"

#include <optional>

#include "base/letters.h"
#include "base/text.h"
#include "base/text_lines.h"

namespace editor {
namespace {

constexpr std::size_t kMaxRules = 100;
constexpr std::size_t kMaxRuleSide = 3;
constexpr std::size_t kNameHeapSize = 1200;
constexpr std::size_t kMaxNameLength = 31;

struct KeyValue {
  std::string_view key, value;
};

// Nothing for a line without a key, or with nothing after it. The value may be empty.
std::optional<KeyValue> SplitKeyValue(std::string_view line) {
  line = base::TrimLeft(line);
  const std::size_t end = line.find_first_of(" =");
  // A key that is returned is never empty, so callers may take its first character.
  if (end == 0 || end == line.npos || end + 1 == line.size()) return std::nullopt;
  const std::string_view rest = base::TrimLeft(line.substr(end), " =");
  return KeyValue{line.substr(0, end), base::TrimRight(rest.substr(0, rest.find(';')))};
}

}  // namespace

bool Syns::LoadRules(std::string_view file) {
  rules_.clear();
  for (const std::string& line : base::SplitLines(file)) {
    const std::optional<KeyValue> entry = SplitKeyValue(line);
    if (!entry) continue;
    if (rules_.size() == kMaxRules) return false;
    if (entry->key.starts_with(';')) continue;
    rules_.push_back({base::UpperText(entry->key.substr(0, kMaxRuleSide)),
                      std::string(entry->value.substr(0, kMaxRuleSide))});
  }
  return true;
}

const Syns::Rule* Syns::Match(std::string_view text) const {
  const std::string start = base::UpperText(text.substr(0, kMaxRuleSide));
  for (const Rule& rule : rules_) {
    // File order is priority: a one-letter key placed before a longer key with the same beginning
    // hides the longer one.
    if (start.starts_with(rule.key)) return &rule;
  }
  return nullptr;
}

bool NamKey::LoadKeyNames(std::string_view file) {
  *this = {};
  std::size_t heap_used = 0;
  bool clean = true;
  for (const std::string& line : base::SplitLines(file)) {
    if (base::TrimLeft(line).empty()) continue;
    const std::optional<KeyValue> entry = SplitKeyValue(line);
    if (!entry || heap_used + entry->value.size() + 1 >= kNameHeapSize) {
      clean = false;
      continue;
    }
    // The full value and one more character are counted, even when the name is then cut to
    // kMaxNameLength.
    heap_used += entry->value.size() + 1;
    if (std::string* name = NameOf(entry->key)) *name = entry->value.substr(0, kMaxNameLength);
  }
  return clean;
}

std::string NamKey::KeyNameText(char character, std::uint8_t scan) const {
  return ' ' + (character != 0 ? by_character_[character] : by_scan_[scan]);
}

std::string* NamKey::NameOf(std::string_view key) {
  const char form = key.front();
  if (form == '!' && key.size() > 1) return &by_character_[key[1]];
  const std::optional<int> code = base::ParseInt(key.substr(1));
  if (!code || (form != '@' && form != '#')) return nullptr;
  // "!A" and "@65" lead to the same slot, so the later line wins.
  return &(form == '@' ? by_character_ : by_scan_)[static_cast<std::uint8_t>(*code)];
}

}  // namespace editor
