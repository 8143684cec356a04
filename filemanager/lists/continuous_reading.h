// Reading a list aloud, line after line.
#pragma once

#include "filemanager/lists/key_reader.h"
#include "filemanager/lists/line_buffer.h"
#include "speech/engine.h"

namespace filemanager {

// Reads from the cursor until the end or an input, which it takes. The cursor stays where the
// speech stopped; Esc returns it to where the reading began, Alt-D to where the last line's did.
void ReadContinuously(LineBuffer& lines, speech::Engine& voice, KeyReader& keys);

}  // namespace filemanager
