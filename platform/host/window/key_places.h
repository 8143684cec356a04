// From SDL's physical keys to the places of the PC keyboard.
#pragma once

#include <SDL_scancode.h>

#include <optional>

#include "platform/api/layouts.h"

namespace platform {

// Nothing for a key that the PC keyboard lacks.
std::optional<KeyPlace> PlaceOf(SDL_Scancode key);

}  // namespace platform
