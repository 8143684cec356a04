/*
 * Turns character codes and the parts of escape sequences into key presses of the PC. A table, or
 * a search of the keyboard layouts, gives the key's place, and TranslateKey makes the press from
 * the place and the shift flags. Sequences that carry a character's code join the plain characters
 * in KeyOfCode. What has no match gives no key.
 */
#include "platform/host/terminal/terminal_keys.h"

#include <string_view>

#include "base/code_page.h"
#include "base/letters.h"
#include "platform/api/layouts.h"

namespace platform {
namespace {

using place::Function;
using place::PadDigit;

// A table line: the code or final byte to look for, the key's place, and flags that are added to
// those held.
struct KeyRow {
  char32_t key;
  KeyPlace place;
  std::uint8_t flags = 0;
};

constexpr std::uint8_t kShift = ShiftFlags::kLeftShift;

// The numbers from 57362 on are the kitty protocol's.
constexpr KeyRow kCodes[] = {
    {'\t', place::kTab},       {'\r', place::kEnter},     {0x1B, place::kEsc},
    {' ', place::kSpace},      {0x7F, place::kBackspace}, {57362, place::kBreak},
    {57410, place::kPadSlash}, {57411, place::kPadStar},  {57412, place::kPadMinus},
    {57413, place::kPadPlus},  {57414, place::kPadEnter}, {57417, PadDigit(4)},
    {57418, PadDigit(6)},      {57419, PadDigit(8)},      {57420, PadDigit(2)},
    {57421, PadDigit(9)},      {57422, PadDigit(3)},      {57423, PadDigit(7)},
    {57424, PadDigit(1)},      {57425, PadDigit(0)},      {57426, place::kPadDot},
    {57427, PadDigit(5)},
};

// The kitty protocol's numbers for the keypad under NumLock.
constexpr char32_t kKittyPadZero = 57399;
// The position is the distance from kKittyPadZero: 57401 is '2' and 57409 is the dot.
constexpr std::string_view kKittyPadCharacters = "0123456789.";

// The US characters that give the codes below the blank with Ctrl.
constexpr std::string_view kControlKeys = " abcdefghijklmnopqrstuvwxyz[\\]6-";

// Ukrainian layouts have these for the apostrophe.
constexpr std::u32string_view kApostrophes = U"’ʼ";

// After both ESC [ and ESC O.
constexpr KeyRow kFinalBytes[] = {
    {'A', place::kUp},          {'B', place::kDown}, {'C', place::kRight}, {'D', place::kLeft},
    {'E', PadDigit(5)},         {'F', place::kEnd},  {'G', PadDigit(5)},   {'H', place::kHome},
    {'P', Function(1)},         {'Q', Function(2)},  {'R', Function(3)},   {'S', Function(4)},
    {'Z', place::kTab, kShift},
};

// After ESC O only.
constexpr KeyRow kKeypadBytes[] = {
    {'M', place::kPadEnter}, {'j', place::kPadStar},  {'k', place::kPadPlus},
    {'m', place::kPadMinus}, {'o', place::kPadSlash},
};

// ESC [ number ~. From 25 on they are the Linux console's.
constexpr KeyRow kTildeNumbers[] = {
    {1, place::kHome},         {2, place::kIns},          {3, place::kDel},
    {4, place::kEnd},          {5, place::kPgUp},         {6, place::kPgDn},
    {7, place::kHome},         {8, place::kEnd},          {11, Function(1)},
    {12, Function(2)},         {13, Function(3)},         {14, Function(4)},
    {15, Function(5)},         {17, Function(6)},         {18, Function(7)},
    {19, Function(8)},         {20, Function(9)},         {21, Function(10)},
    {23, Function(11)},        {24, Function(12)},        {25, Function(1), kShift},
    {26, Function(2), kShift}, {28, Function(3), kShift}, {29, Function(4), kShift},
    {31, Function(5), kShift}, {32, Function(6), kShift}, {33, Function(7), kShift},
    {34, Function(8), kShift}, {57427, PadDigit(5)},
};

// ESC [ 27 ; modifiers ; code ~ is xterm's modifyOtherKeys.
constexpr int kOtherKey = 27;

ShiftFlags With(ShiftFlags flags, std::uint8_t more) {
  flags.bits |= more;
  return flags;
}

// The parameter is 1 more than a set of bits. Nothing when a modifier that the PC lacks is held.
std::optional<ShiftFlags> FlagsOf(int modifiers) {
  constexpr int kShiftBit = 1, kAltBit = 2, kCtrlBit = 4, kSuperHyperMetaBits = 8 | 16 | 32;
  // A 6 gives 5, which is Shift and Ctrl. A missing parameter arrives as 0 and means no modifiers.
  const int bits = modifiers > 0 ? modifiers - 1 : 0;
  // The key is dropped, since without the modifier it would be a different one. Higher bits are
  // passed over: in the kitty protocol they are Caps Lock and Num Lock.
  if (bits & kSuperHyperMetaBits) return std::nullopt;
  ShiftFlags flags;
  if (bits & kShiftBit) flags.bits |= kShift;
  if (bits & kAltBit) flags.bits |= ShiftFlags::kAlt;
  if (bits & kCtrlBit) flags.bits |= ShiftFlags::kCtrl;
  return flags;
}

// Takes the result of a table search as it is; null means that nothing was found.
std::optional<KeyPress> KeyOfRow(const KeyRow* row, ShiftFlags flags) {
  if (row == nullptr) return std::nullopt;
  // The row's flags join the held ones, so ESC [ Z is Tab with Shift.
  return TranslateKey(row->place, With(flags, row->flags), Layout::kEnglish);
}

std::optional<KeyPress> KeyOfCharacter(char character, ShiftFlags flags) {
  // Without Ctrl or Alt the character itself counts, not its place. The code may be that of the
  // unshifted letter, so 'a' with Shift is typed as 'A'.
  if (!flags.Ctrl() && !flags.Alt()) {
    return TypedCharacter(flags.Shift() ? base::UpperLetter(character) : character);
  }
  // The first layout that has the character wins, so one that several share is taken from the
  // earliest.
  for (const Layout layout : {Layout::kEnglish, Layout::kRussian, Layout::kUkrainian}) {
    if (const std::optional<Stroke> stroke = StrokeOf(character, layout)) {
      // A character that is typed with Shift brings that flag along, even if the terminal did not
      // report it.
      return TranslateKey(stroke->place, With(flags, stroke->shifted ? kShift : 0), layout);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<KeyPress> KeyOfCode(char32_t code, ShiftFlags flags) {
  // This search must come before the control codes, or Tab, Enter and Esc would turn into Ctrl+I,
  // Ctrl+M and Ctrl+[.
  if (const KeyRow* row = FindBinding(kCodes, code)) return KeyOfRow(row, flags);
  if (code < kControlKeys.size()) {
    // The code is the position in the string: 1 is Ctrl+A, 0 is Ctrl with the blank, 28 is Ctrl+\.
    return KeyOfCharacter(kControlKeys[code], With(flags, ShiftFlags::kCtrl));
  }
  // The first test is needed because the subtraction is unsigned and would wrap for smaller codes.
  if (code >= kKittyPadZero && code - kKittyPadZero < kKittyPadCharacters.size()) {
    code = kKittyPadCharacters[code - kKittyPadZero];
  }
  if (kApostrophes.find(code) != kApostrophes.npos) code = '\'';
  const std::optional<char> character = base::FromUnicode(code);
  // A character that the code page lacks gives no key.
  return character ? KeyOfCharacter(*character, flags) : std::nullopt;
}

std::optional<KeyPress> KeyOfCsi(const std::vector<int>& parameters, char final_byte) {
  // Parameters that were left out read as 0, so ESC [ A needs no special case.
  const auto parameter = [&](std::size_t i) { return i < parameters.size() ? parameters[i] : 0; };
  // The modifiers are second in every form: ESC [ 1 ; 5 A has 5, thus Ctrl with the up arrow.
  const std::optional<ShiftFlags> flags = FlagsOf(parameter(1));
  if (!flags) return std::nullopt;
  if (final_byte == 'u' || (final_byte == '~' && parameter(0) == kOtherKey)) {
    // ESC [ 97 ; 5 u has the code first, ESC [ 27 ; 5 ; 97 ~ has it third; both are Ctrl+A.
    const int code = parameter(final_byte == 'u' ? 0 : 2);
    // Here 8 is the Backspace key itself, not Ctrl+H.
    return code == 0 ? std::nullopt : KeyOfCode(code == '\b' ? 0x7F : code, *flags);
  }
  if (final_byte == '~') {
    // ESC [ 25 ~ finds F1 with Shift; a number without a row gives nothing.
    return KeyOfRow(FindBinding(kTildeNumbers, static_cast<char32_t>(parameter(0))), *flags);
  }
  // Otherwise a cursor position such as ESC [ 24 ; 1 R would pass for F3.
  if (parameter(0) > 1) return std::nullopt;  // A report of the terminal's, not a key.
  return KeyOfRow(FindBinding(kFinalBytes, char32_t{final_byte}), *flags);
}

std::optional<KeyPress> KeyOfSs3(int modifiers, char final_byte) {
  const std::optional<ShiftFlags> flags = FlagsOf(modifiers);
  if (!flags) return std::nullopt;
  // The keypad's digits in application mode: 'p' is 0, 'r' is 2 and 'y' is 9. They go on as
  // ordinary characters.
  if (final_byte >= 'p' && final_byte <= 'y') return KeyOfCode('0' + (final_byte - 'p'), *flags);
  if (final_byte == 'n') return KeyOfCode('.', *flags);
  // No byte is in both tables, so the order of the two searches does not affect the result.
  const KeyRow* keypad = FindBinding(kKeypadBytes, char32_t{final_byte});
  return KeyOfRow(keypad ? keypad : FindBinding(kFinalBytes, char32_t{final_byte}), *flags);
}

std::optional<KeyPress> KeyOfConsoleFunction(char letter) {
  // The five letters are F1 to F5, so 'B' gives F2.
  if (letter < 'A' || letter > 'E') return std::nullopt;
  return TranslateKey(Function(letter - 'A' + 1), {}, Layout::kEnglish);
}

}  // namespace platform
