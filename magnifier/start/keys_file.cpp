#include "magnifier/start/keys_file.h"

#include <string>
#include <vector>

#include "base/letters.h"
#include "base/text_lines.h"
#include "platform/api/layouts.h"

namespace magnifier {
namespace {

using platform::ShiftFlags;

constexpr std::size_t kLongestLine = 127;

template <typename Value>
struct Named {
  std::string_view word;
  Value value;
};

constexpr Named<int> kModifierWords[] = {{"RShift", ShiftFlags::kRightShift},
                                         {"LShift", ShiftFlags::kLeftShift},
                                         {"Ctrl", ShiftFlags::kCtrl},
                                         {"Alt", ShiftFlags::kAlt}};

constexpr Named<Scan> kKeyWords[] = {
    {"Left", Scan::kLeft},         {"Right", Scan::kRight},     {"Up", Scan::kUp},
    {"Down", Scan::kDown},         {"Home", Scan::kHome},       {"End", Scan::kEnd},
    {"PgUp", Scan::kPgUp},         {"PgDn", Scan::kPgDn},       {"Ins", Scan::kIns},
    {"Del", Scan::kDel},           {"NumLock", Scan::kNumLock}, {"ScrollLock", Scan::kScrollLock},
    {"CapsLock", Scan::kCapsLock}, {"Numpad+", Scan::kPadPlus}, {"Numpad-", Scan::kPadMinus},
    {"Numpad*", Scan::kPadStar},   {"Numpad5", Scan::kPad5},
};

template <typename Row, std::size_t kRows>
const Row* FindWord(const Row (&table)[kRows], std::string_view word) {
  for (const Row& row : table) {
    if (base::EqualIgnoringCase(row.word, word)) return &row;
  }
  return nullptr;
}

std::optional<Scan> KeyScanCode(std::string_view word) {
  if (const auto* row = FindWord(kKeyWords, word)) return row->value;
  if (word.size() == 1 && (base::IsLatinLetter(word[0]) || base::IsDigit(word[0]))) {
    return static_cast<Scan>(platform::TypedCharacter(word[0]).scan);
  }
  for (int number = 1; number <= 10; ++number) {
    if (base::EqualIgnoringCase(word, "F" + std::to_string(number))) {
      return static_cast<Scan>(platform::place::Function(number).scan);
    }
  }
  return std::nullopt;
}

// CR, LF or both end a line. The rest of one that is too long counts as the next.
std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, std::min(text.find_first_of("\r\n"), kLongestLine));
  text.remove_prefix(line.size());
  if (text.starts_with('\r')) text.remove_prefix(1);
  if (text.starts_with('\n')) text.remove_prefix(1);
  return line;
}

std::vector<std::string> WordsOf(std::string_view line) {
  return base::SplitAtBlanks(base::ReplaceAll(base::ReplaceAll(line, "[", " "), "]", " "));
}

struct KeyBinding {
  std::size_t command;
  Combination combination;
};

std::optional<KeyBinding> ParseBinding(const std::vector<std::string>& words) {
  if (words.size() < 4 || words[1] != "=") return std::nullopt;
  int modifiers = 0;
  auto word = words.begin() + 2;
  for (; word != words.end() && FindWord(kModifierWords, *word); ++word) {
    modifiers += FindWord(kModifierWords, *word)->value;
  }
  const HotKeyCommand* const command = FindWord(kHotKeyCommands, words[0]);
  const std::optional<Scan> key = word == words.end() ? std::nullopt : KeyScanCode(*word);
  if (!command || modifiers == 0 || !key) return std::nullopt;
  return KeyBinding{static_cast<std::size_t>(command - kHotKeyCommands), {modifiers, *key}};
}

}  // namespace

std::optional<int> LoadKeysFile(std::string_view bytes, HotKeys& hot_keys) {
  std::array<std::optional<Combination>, std::size(kHotKeyCommands)> bound;
  std::optional<int> shared_combination_line;
  bytes = bytes.substr(0, bytes.find(base::kEndOfFileMark));
  for (int number = 1; !bytes.empty(); ++number) {
    const std::string_view line = TakeLine(bytes);
    const std::vector<std::string> words = WordsOf(line);
    if (line.empty() || (!words.empty() && words[0].starts_with(';'))) continue;

    const std::optional<KeyBinding> binding = ParseBinding(words);
    if (!binding) return number;
    std::optional<Combination>& slot = bound[binding->command];
    if (slot && slot != binding->combination) return number;
    slot = binding->combination;
    if (std::ranges::count(bound, slot) > 1) shared_combination_line = number;
  }
  if (shared_combination_line) return shared_combination_line;

  for (std::size_t i = 0; i < bound.size(); ++i) hot_keys[i] = bound[i].value_or(hot_keys[i]);
  return std::nullopt;
}

}  // namespace magnifier
