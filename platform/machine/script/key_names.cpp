/*
 * Turns the written name of a key or chord into key places, in the order given. ParseChord splits
 * the name at the plus signs, looks up all parts but the last among the prefixes, and hands the
 * last to ParseKey. One unknown part makes the whole result nothing.
 */
#include "platform/machine/script/key_names.h"

#include <span>
#include <string>

#include "base/letters.h"
#include "base/text.h"

namespace platform {
namespace {

struct NamedKey {
  std::string_view name;
  KeyPlace place;
};

constexpr NamedKey kPrefixes[] = {
    {"Ctrl", place::kLeftCtrl}, {"Alt", place::kLeftAlt}, {"Shift", place::kLeftShift}};

constexpr NamedKey kNamedKeys[] = {
    {"Enter", place::kEnter},
    {"Esc", place::kEsc},
    {"Tab", place::kTab},
    {"Backspace", place::kBackspace},
    {"Space", place::kSpace},
    {"Up", place::kUp},
    {"Down", place::kDown},
    {"Left", place::kLeft},
    {"Right", place::kRight},
    {"Home", place::kHome},
    {"End", place::kEnd},
    {"PgUp", place::kPgUp},
    {"PgDn", place::kPgDn},
    {"Ins", place::kIns},
    {"Del", place::kDel},
    {"Break", place::kBreak},
    {"PadPlus", place::kPadPlus},
    {"PadMinus", place::kPadMinus},
    {"PadStar", place::kPadStar},
    {"PadSlash", place::kPadSlash},
    {"PadEnter", place::kPadEnter},
    {"PadDot", place::kPadDot},
    {"CapsLock", place::kCapsLock},
    {"NumLock", place::kNumLock},
    {"ScrollLock", place::kScrollLock},
    {"LShift", place::kLeftShift},
    {"RShift", place::kRightShift},
    {"LCtrl", place::kLeftCtrl},
    {"RCtrl", place::kRightCtrl},
    {"LAlt", place::kLeftAlt},
    {"RAlt", place::kRightAlt},
};

std::optional<KeyPlace> Find(std::span<const NamedKey> keys, std::string_view name) {
  for (const NamedKey& key : keys) {
    if (base::EqualIgnoringCase(key.name, name)) return key.place;
  }
  return std::nullopt;
}

std::optional<int> NumberAfter(std::string_view prefix, std::string_view name, int low, int high) {
  if (!base::EqualIgnoringCase(name.substr(0, prefix.size()), prefix)) return std::nullopt;
  const std::optional<int> number = base::ParseInt(name.substr(prefix.size()));
  // An empty optional compares less than any number, so a rest that is no number fails here as F13
  // does. PadPlus thus falls through to the table of names.
  return number >= low && number <= high ? number : std::nullopt;
}

std::optional<KeyPlace> ParseKey(std::string_view name) {
  if (const auto number = NumberAfter("F", name, 1, 12)) return place::Function(*number);
  if (const auto digit = NumberAfter("Pad", name, 0, 9)) return place::PadDigit(*digit);
  if (name.size() != 1) return Find(kNamedKeys, name);
  // A character names a key only if it needs no Shift on the English layout. Letters are lowered
  // first, so A and a are the same key, and Shift has to be written out.
  const std::optional<Stroke> stroke = StrokeOf(base::LowerLetter(name[0]), Layout::kEnglish);
  return stroke && !stroke->shifted ? std::optional(stroke->place) : std::nullopt;
}

}  // namespace

std::optional<std::vector<KeyPlace>> ParseChord(std::string_view name) {
  const std::vector<std::string> names = base::Split(name, '+');
  std::vector<KeyPlace> chord;
  for (const std::string& one : names) {
    // The address tells the last part by its position, not its text. Ctrl alone is therefore
    // refused, since ParseKey knows LCtrl and RCtrl but not the bare prefix.
    const std::optional<KeyPlace> key =
        &one == &names.back() ? ParseKey(one) : Find(kPrefixes, one);
    if (!key) return std::nullopt;
    chord.push_back(*key);
  }
  return chord;
}

}  // namespace platform
