// Aligning the lines of the block. Words never move from one line to another.
#pragma once

#include <cstdint>
#include <optional>

#include "editor/text/line_store.h"

namespace editor {

enum class Alignment { kLeft, kLeftWithParagraphs, kRight, kCentre, kJustified };

// Gives the alignment that was made: kLeft when no line could be justified, nothing when no line
// was laid out. A line whose new layout would be too long stays as it was. `seed` chooses the gaps
// that get the odd blanks.
std::optional<Alignment> FormatParagraph(LineStore& text, Alignment alignment, std::uint32_t seed);

}  // namespace editor
