/*
 * Turns a key's place, the modifiers and the layout into a BIOS key code, and finds the stroke
 * that types a given character. TranslateKey tries the special keys first and the character keys
 * last. Both directions rest on rows that run in parallel: an index into any layout's row is the
 * same key in the English row, and that key's position in kUsKeys is its scan code.
 */
#include "platform/api/layouts.h"

#include <string_view>

#include "base/code_page.h"
#include "base/letters.h"
#include "base/text.h"

namespace platform {
namespace {

// The character keys of the main block, row by row.
struct LayoutRows {
  // An index counts bytes, so every character must take exactly one; hence the _cp on the Cyrillic
  // rows. All rows must keep the same length and key order.
  std::string_view plain;
  std::string_view shifted;
};

// Indexed by the value of Layout, so the order must follow that enum.
constexpr LayoutRows kLayouts[] = {
    {"`1234567890-=\\qwertyuiop[]asdfghjkl;'zxcvbnm,./",
     "~!@#$%^&*()_+|QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>?"},
    {"ё1234567890-='йцукенгшщзхъфывапролджэячсмитьбю/"_cp,
     "Ё!\"N$%,.;()_+:ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ?"_cp},
    {"ґ1234567890-='йцукенгшщзхїфівапролджєячсмитьбю/"_cp,
     "Ґ!\"N$%,.;()_+:ЙЦУКЕНГШЩЗХЇФІВАПРОЛДЖЄЯЧСМИТЬБЮ?"_cp},
};

constexpr const LayoutRows& RowsOf(Layout layout) { return kLayouts[static_cast<int>(layout)]; }

// Character and scan code for each modifier; 0 where the combination gives nothing.
struct FixedCodes {
  KeyPlace place;
  std::uint16_t plain, ctrl, alt;
};

// The high byte is the scan code and the low byte the character: 372Ah is scan 37h with '*'. Shift
// has no column and gives the plain code.
constexpr FixedCodes kFixedCodes[] = {
    {place::kSpace, 0x3920, 0x3920, 0x3920},    {place::kPadStar, 0x372A, 0x9600, 0x3700},
    {place::kPadMinus, 0x4A2D, 0x8E00, 0x4A00}, {place::kPadPlus, 0x4E2B, 0x9000, 0x4E00},
    {place::kPadSlash, 0xE02F, 0x9500, 0xA400}, {place::kPadEnter, 0xE00D, 0xE00A, 0xA600},
};

// An extended key brings its own scan code, which may differ from that of the place: Shift+F1
// gives 54h, not 3Bh. A character keeps the scan code of its place.
KeyPress PressOf(Key key, KeyPlace place, ShiftFlags flags) {
  if (IsExtended(key)) return {0, static_cast<std::uint8_t>(ScanOf(key)), flags};
  return {CharacterOf(key), place.scan, flags};
}

// When several modifiers are held, Alt wins over Ctrl, and Ctrl over Shift.
Key Modified(Key key, ShiftFlags flags) {
  return flags.Alt() ? Alt(key) : flags.Ctrl() ? Ctrl(key) : flags.Shift() ? Shift(key) : key;
}

std::optional<Key> CtrlCharacter(char us_character) {
  if (base::IsLatinLetter(us_character) || base::Contains("[\\]", us_character)) {
    return Ctrl(us_character);
  }
  switch (us_character) {
    case '2': return ExtendedKey(0x03);
    // '^' is 5Eh, and its low five bits give 1Eh.
    case '6': return Ctrl('^');
    case '-': return Ctrl('_');
    default: return std::nullopt;
  }
}

std::optional<KeyPress> TranslateCharacterKey(KeyPlace place, ShiftFlags flags, Layout layout) {
  // The caller must have checked that the scan code lies within kUsKeys.
  const char us_character = key_detail::kUsKeys[place.scan];
  // The fillers in kUsKeys, which stand at keys without a character, are in no row and end here.
  const std::size_t index = RowsOf(Layout::kEnglish).plain.find(us_character);
  if (index == std::string_view::npos) return std::nullopt;
  // Alt and Ctrl go by the US character, so a shortcut works the same under a Cyrillic layout.
  if (flags.Alt()) return PressOf(Alt(us_character), place, flags);
  if (flags.Ctrl()) {
    const std::optional<Key> key = CtrlCharacter(us_character);
    return key ? std::optional(PressOf(*key, place, flags)) : std::nullopt;
  }
  const LayoutRows& rows = RowsOf(layout);
  // Caps Lock touches only letters, judged by the current layout, and Shift undoes it: with both
  // on, the A key gives 'a', but the 1 key gives '!'.
  const bool capitals = flags.CapsLock() && base::IsLetter(rows.plain[index]);
  const char character = (flags.Shift() != capitals ? rows.shifted : rows.plain)[index];
  // A Cyrillic layout hands on its characters without their place.
  return KeyPress{character, layout == Layout::kEnglish ? place.scan : std::uint8_t{0}, flags};
}

// The keypad from 7 to the dot, and the grey keys that share its codes.
std::optional<KeyPress> TranslateCursorKey(KeyPlace place, ShiftFlags flags) {
  if (!place.grey && flags.Alt()) return std::nullopt;  // Those keys type a character's code.
  // Shift and Num Lock cancel each other out: exactly one of them gives digits.
  if (!place.grey && !flags.Ctrl() && flags.Shift() != flags.NumLock()) {
    constexpr std::string_view kKeypad = "789-456+1230.";
    // The string follows the scan codes from Home on: 4Bh is four places further and gives '4'.
    return KeyPress{kKeypad[place.scan - place::kHome.scan], place.scan, flags};
  }
  KeyPress press = PressOf(Modified(ExtendedKey(place.scan), flags), place, flags);
  // The mark tells a grey key from its keypad twin, and KeyPress::Meaning still reads it as
  // extended. Alt codes keep the character 0.
  if (place.grey && !flags.Alt()) press.character = KeyPress::kGreyMark;
  return press;
}

std::optional<Key> NamedKeyAt(KeyPlace place) {
  if (place == place::kEsc) return Key::kEsc;
  if (place == place::kBackspace) return Key::kBackspace;
  if (place == place::kTab) return Key::kTab;
  if (place == place::kEnter) return Key::kEnter;
  if (place == place::Function(11)) return Key::kF11;
  if (place == place::Function(12)) return Key::kF12;
  const Key key = ExtendedKey(place.scan);
  return key >= Key::kF1 && key <= Key::kF10 ? std::optional(key) : std::nullopt;
}

}  // namespace

std::optional<KeyPress> TranslateKey(KeyPlace place, ShiftFlags flags, Layout layout) {
  // This table must come first: the keypad minus and plus have scan codes between Home and Del and
  // would otherwise be taken for cursor keys. Whole places are compared because grey keys share
  // scan codes with others.
  for (const FixedCodes& codes : kFixedCodes) {
    if (codes.place != place) continue;
    const std::uint16_t code = flags.Alt() ? codes.alt : flags.Ctrl() ? codes.ctrl : codes.plain;
    return KeyPress{static_cast<char>(code), static_cast<std::uint8_t>(code >> 8), flags};
  }
  if (const auto key = NamedKeyAt(place)) return PressOf(Modified(*key, flags), place, flags);
  if (place == place::kBreak && flags.Ctrl()) return PressOf(Key::kCtrlBreak, place, flags);
  if (place.scan >= place::kHome.scan && place.scan <= place::kDel.scan) {
    return TranslateCursorKey(place, flags);
  }
  // Keeps the index into kUsKeys within bounds.
  if (place.scan >= key_detail::kUsKeys.size()) return std::nullopt;
  return TranslateCharacterKey(place, flags, layout);
}

std::optional<Stroke> StrokeOf(char character, Layout layout) {
  if (character == ' ') return Stroke{place::kSpace};
  for (const bool shifted : {false, true}) {
    const LayoutRows& rows = RowsOf(layout);
    const std::size_t index = (shifted ? rows.shifted : rows.plain).find(character);
    if (index == std::string_view::npos) continue;
    // In the second layout '.' is at index 7 of the shifted row; the English key there is '7',
    // whose scan code is 8, so the stroke is Shift with that key.
    const std::size_t scan = key_detail::kUsKeys.find(RowsOf(Layout::kEnglish).plain[index]);
    return Stroke{{static_cast<std::uint8_t>(scan)}, shifted};
  }
  return std::nullopt;
}

KeyPress TypedCharacter(char character) {
  // Only the scan code of the stroke is used: a capital comes without a Shift flag, and a
  // character that the English layout lacks gets the scan code of an empty Stroke.
  return {character, StrokeOf(character, Layout::kEnglish).value_or(Stroke{}).place.scan, {}};
}

}  // namespace platform
