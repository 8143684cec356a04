// Reading aloud at length.
#pragma once

#include <optional>

#include "editor/ui/console.h"

namespace editor {

// From the cursor to the end of the text, at the reading rate. The cursor follows; Esc takes it
// back to where the reading began, Alt-D to where the reading of its line began. Gives the key that
// stopped it.
std::optional<Key> ReadContinuous(Console& console, LineStore& text);
// The same for a text on the screen, with the keys typed meanwhile dropped.
void ReadOn(Console& console, Pane& pane);

// From the cursor to the end of its line, with every sign named.
void ReadRestOfLine(Console& console, const LineStore& text);

}  // namespace editor
