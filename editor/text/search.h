// Looking for a context in a text, and for a line of a list.
#pragma once

#include <optional>
#include <string_view>

#include "editor/text/delimiters.h"
#include "editor/text/line_store.h"

namespace editor {

// Letter case never counts.
enum class SearchMode {
  kExact,
  kIgnoreBlanks,
  kIgnoreAsides,  // Blanks, quotes and whatever stands inside parentheses.
};

// The start of the nearest match that begins after `from`, or that ends before it. A match may run
// over the end of a line, which counts as one blank.
std::optional<Place> SearchForward(const LineStore& text, std::string_view pattern, SearchMode mode,
                                   Place from);
std::optional<Place> SearchBackward(const LineStore& text, std::string_view pattern,
                                    SearchMode mode, Place from);

// The first line that begins like `name`, compared as by kIgnoreAsides.
std::optional<int> FindLine(const LineStore& list, std::string_view name);

// The first line from `from_line` on that goes on like `prefix` from its word number `word`.
std::optional<Place> FindWordPrefix(const LineStore& list, int from_line, std::string_view prefix,
                                    int word, const EditorDelimiters& delimiters);

}  // namespace editor
