// How the narrow and the smooth characters are derived from the machine's.
#pragma once

#include "magnifier/fonts/fonts.h"

namespace magnifier {

platform::GlyphLines NarrowGlyph(char character);
SmoothGlyph SmoothedGlyph(char character);

}  // namespace magnifier
