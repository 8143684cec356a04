// The two encodings of the Ukrainian letters: that of DOS and that of the Лексикон word processor.
#pragma once

#include <optional>

#include "editor/text/line_store.h"

namespace editor {

enum class Encoding { kDos, kLexicon };

// By the counts of its letters; nothing when the text has none that tell.
std::optional<Encoding> GuessEncoding(const LineStore& text);
// The text in the other encoding.
LineStore ConvertLexicon(LineStore text, Encoding from);

}  // namespace editor
