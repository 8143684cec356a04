// Reflowing a whole text into lines and pages, and taking the page markers out again.
#pragma once

#include "editor/text/line_store.h"

namespace editor {

struct PageFormat {
  int line_length;       // A line is broken before it would reach this length.
  int paragraph_indent;  // For the paragraphs that have the text's own paragraph indent.
  int lines_per_page;
  int first_page;  // With 0 there are no page markers.
};

// The cursor stays on its word. A result that does not fit leaves the text as it was.
[[nodiscard]] Room FormatPages(LineStore& text, const PageFormat& format);
void RemovePageMarkers(LineStore& text);

}  // namespace editor
