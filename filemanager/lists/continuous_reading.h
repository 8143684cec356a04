// Reading a list aloud, line after line.
#pragma once

#include "filemanager/lists/key_reader.h"
#include "filemanager/lists/line_buffer.h"
#include "speech/engine.h"

namespace filemanager {

// Which empty lines are heard as a silence.
enum class PausePolicy { kNone, kAfterAnotherEmptyLine, kAll };

// Reads from the cursor until the end or an input, which it takes. The cursor stays where the
// speech stopped; Esc returns it to where the reading began, Alt-D to where the last line's did.
void ReadContinuously(LineBuffer& lines, speech::Engine& voice, KeyReader& keys,
                      PausePolicy pauses = PausePolicy::kAll);

}  // namespace filemanager
