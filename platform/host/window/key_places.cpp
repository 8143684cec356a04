/*
 * Turns an SDL scancode into a place on the PC keyboard by trying the character runs, the function
 * keys, the pad digits 1 to 9 and lastly a table of single keys. A character key is looked up by
 * the character it has on a US keyboard, so the layout chosen on the desktop plays no part.
 */
#include "platform/host/window/key_places.h"

#include <string_view>

namespace platform {
namespace {

// SDL numbers the keys as USB does, so these lie in unbroken runs.
struct CharacterRun {
  SDL_Scancode first;
  // The character at index i belongs to scancode first + i, so leaving one out would shift all
  // that follow.
  std::string_view us_characters;
};

// The doubled backslash in the second run is needed: SDL_SCANCODE_NONUSHASH lies between the
// backslash and the semicolon.
constexpr CharacterRun kCharacterRuns[] = {
    {SDL_SCANCODE_A, "abcdefghijklmnopqrstuvwxyz1234567890"},
    {SDL_SCANCODE_SPACE, " -=[]\\\\;'`,./"},
    {SDL_SCANCODE_NONUSBACKSLASH, "\\"},
};

struct NamedKey {
  SDL_Scancode key;
  KeyPlace place;
};

constexpr NamedKey kNamedKeys[] = {
    {SDL_SCANCODE_ESCAPE, place::kEsc},
    {SDL_SCANCODE_BACKSPACE, place::kBackspace},
    {SDL_SCANCODE_TAB, place::kTab},
    {SDL_SCANCODE_RETURN, place::kEnter},
    {SDL_SCANCODE_LSHIFT, place::kLeftShift},
    {SDL_SCANCODE_RSHIFT, place::kRightShift},
    {SDL_SCANCODE_LCTRL, place::kLeftCtrl},
    {SDL_SCANCODE_RCTRL, place::kRightCtrl},
    {SDL_SCANCODE_LALT, place::kLeftAlt},
    {SDL_SCANCODE_RALT, place::kRightAlt},
    {SDL_SCANCODE_MODE, place::kRightAlt},  // AltGr
    {SDL_SCANCODE_CAPSLOCK, place::kCapsLock},
    {SDL_SCANCODE_NUMLOCKCLEAR, place::kNumLock},
    {SDL_SCANCODE_SCROLLLOCK, place::kScrollLock},
    {SDL_SCANCODE_PAUSE, place::kBreak},
    {SDL_SCANCODE_INSERT, place::kIns},
    {SDL_SCANCODE_DELETE, place::kDel},
    {SDL_SCANCODE_HOME, place::kHome},
    {SDL_SCANCODE_END, place::kEnd},
    {SDL_SCANCODE_PAGEUP, place::kPgUp},
    {SDL_SCANCODE_PAGEDOWN, place::kPgDn},
    {SDL_SCANCODE_UP, place::kUp},
    {SDL_SCANCODE_DOWN, place::kDown},
    {SDL_SCANCODE_LEFT, place::kLeft},
    {SDL_SCANCODE_RIGHT, place::kRight},
    {SDL_SCANCODE_KP_DIVIDE, place::kPadSlash},
    {SDL_SCANCODE_KP_MULTIPLY, place::kPadStar},
    {SDL_SCANCODE_KP_MINUS, place::kPadMinus},
    {SDL_SCANCODE_KP_PLUS, place::kPadPlus},
    {SDL_SCANCODE_KP_ENTER, place::kPadEnter},
    {SDL_SCANCODE_KP_PERIOD, place::kPadDot},
    {SDL_SCANCODE_KP_0, place::PadDigit(0)},
};

}  // namespace

std::optional<KeyPlace> PlaceOf(SDL_Scancode key) {
  for (const auto& [first, us_characters] : kCharacterRuns) {
    // For SDL_SCANCODE_C this is 2, which picks c. A key below first gives a meaningless index,
    // hence the key >= first test beside it.
    const std::size_t index = key - first;
    if (key >= first && index < us_characters.size()) {
      // The result is used unchecked, so each character in the runs must have a stroke in the
      // English layout.
      return StrokeOf(us_characters[index], Layout::kEnglish)->place;
    }
  }
  if (key >= SDL_SCANCODE_F1 && key <= SDL_SCANCODE_F12) {
    return place::Function(key - SDL_SCANCODE_F1 + 1);
  }
  // Pad 0 comes after 9 in SDL's numbering, so it is in the table instead.
  if (key >= SDL_SCANCODE_KP_1 && key <= SDL_SCANCODE_KP_9) {
    return place::PadDigit(key - SDL_SCANCODE_KP_1 + 1);
  }
  const NamedKey* named = FindBinding(kNamedKeys, key);
  return named ? std::optional(named->place) : std::nullopt;
}

}  // namespace platform
