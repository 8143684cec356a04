// Turns the text screen into the pixels that a window shows.
#pragma once

#include <string>

#include "platform/api/picture.h"
#include "platform/machine/frame.h"

namespace platform {

// The cursor is steady, in its cell's foreground colour.
Picture Paint(const Frame& frame);

// The bytes of a binary PPM file.
std::string EncodePpm(const Picture& picture);

}  // namespace platform
