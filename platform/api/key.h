// The names of keys. A Key is what a program acts on: a character, or an extended key.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace platform {

// 01h-FFh are characters; 100h + scan code are the extended keys. Write the others as
// Shift(Key::kF7), Ctrl(Key::kHome), Ctrl('K'), Alt('X') and CharacterKey('+').
enum class Key : std::uint16_t {
  kNone = 0,
  kBackspace = 0x08,
  kTab = 0x09,
  kEnter = 0x0D,
  kEsc = 0x1B,
  kSpace = 0x20,
  kCtrlBreak = 0x100,
  kF1 = 0x13B,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kHome = 0x147,
  kUp = 0x148,
  kPgUp = 0x149,
  kLeft = 0x14B,
  kPad5 = 0x14C,
  kRight = 0x14D,
  kEnd = 0x14F,
  kDown = 0x150,
  kPgDn = 0x151,
  kIns = 0x152,
  kDel = 0x153,
  kF11 = 0x185,
  kF12 = 0x186,
};

constexpr Key CharacterKey(char character) { return static_cast<Key>(character); }
constexpr Key ExtendedKey(int scan) { return static_cast<Key>(0x100 + scan); }
constexpr bool IsExtended(Key key) { return static_cast<int>(key) >= 0x100; }
// 0 for an extended key.
constexpr char CharacterOf(Key key) { return IsExtended(key) ? 0 : static_cast<char>(key); }
// 0 for a character.
constexpr int ScanOf(Key key) { return IsExtended(key) ? static_cast<int>(key) - 0x100 : 0; }

namespace key_detail {

// The unshifted characters of the US layout, at their scan codes.
inline constexpr std::string_view kUsKeys =
    "\1\0331234567890-=\b\tqwertyuiop[]\r\1asdfghjkl;'`\1\\zxcvbnm,./";

struct Variants {
  Key plain, shift, ctrl, alt;
};

constexpr Variants VariantsOf(Key key) {
  constexpr auto x = ExtendedKey;
  const int scan = ScanOf(key);
  if (key >= Key::kF1 && key <= Key::kF10) {
    return {key, x(scan + 0x19), x(scan + 0x23), x(scan + 0x2D)};
  }
  switch (key) {
    case Key::kF11:
    case Key::kF12: return {key, x(scan + 2), x(scan + 4), x(scan + 6)};
    case Key::kBackspace: return {key, key, CharacterKey(0x7F), x(0x0E)};
    case Key::kTab: return {key, x(0x0F), x(0x94), x(0xA5)};
    case Key::kEnter: return {key, key, CharacterKey('\n'), x(0x1C)};
    case Key::kEsc: return {key, key, key, x(0x01)};
    case Key::kHome: return {key, key, x(0x77), x(0x97)};
    case Key::kUp: return {key, key, x(0x8D), x(0x98)};
    case Key::kPgUp: return {key, key, x(0x84), x(0x99)};
    case Key::kLeft: return {key, key, x(0x73), x(0x9B)};
    case Key::kPad5: return {key, key, x(0x8F), Key::kNone};
    case Key::kRight: return {key, key, x(0x74), x(0x9D)};
    case Key::kEnd: return {key, key, x(0x75), x(0x9F)};
    case Key::kDown: return {key, key, x(0x91), x(0xA0)};
    case Key::kPgDn: return {key, key, x(0x76), x(0xA1)};
    case Key::kIns: return {key, key, x(0x92), x(0xA2)};
    case Key::kDel: return {key, key, x(0x93), x(0xA3)};
    default: return {key, key, key, key};
  }
}

}  // namespace key_detail

// Where a modifier has no code of its own (Shift with an arrow, Ctrl with Esc) these give the
// plain key: only the flags of the KeyPress tell the two apart.
constexpr Key Shift(Key key) { return key_detail::VariantsOf(key).shift; }
constexpr Key Ctrl(Key key) { return key_detail::VariantsOf(key).ctrl; }
constexpr Key Alt(Key key) { return key_detail::VariantsOf(key).alt; }

// A Latin letter, or one of [ \ ] ^ _
constexpr Key Ctrl(char character) { return CharacterKey(character & 0x1F); }

// A Latin letter, a digit, or an unshifted sign of the US layout.
constexpr Key Alt(char character) {
  const bool capital = character >= 'A' && character <= 'Z';
  const auto scan = key_detail::kUsKeys.find(capital ? character + ('a' - 'A') : character);
  if (scan == std::string_view::npos) throw std::invalid_argument("no such key");
  const bool in_digit_row = scan >= 0x02 && scan <= 0x0D;
  return ExtendedKey(static_cast<int>(in_digit_row ? scan + 0x76 : scan));
}

// A row of a key table: the key, and the member function that carries out its command.
template <typename Owner, typename Outcome = void>
struct Binding {
  Key key;
  Outcome (Owner::*command)();
};

// The row of a key in any table whose rows have a `key`; null when there is none.
template <typename Table, typename AnyKey>
constexpr auto FindBinding(const Table& table, AnyKey key) -> decltype(&table[0]) {
  for (const auto& row : table) {
    if (row.key == key) return &row;
  }
  return nullptr;
}

}  // namespace platform
