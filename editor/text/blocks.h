// Marking, copying, moving and deleting blocks. A command that fails leaves the text as it was.
#pragma once

#include <optional>

#include "editor/text/line_store.h"

namespace editor {

enum class BlockResult { kDone, kNoBlock, kNoRoom };

// In insert mode these mark a stream, in overwrite mode a rectangle.
void MarkBlockBegin(LineStore& text);
void MarkBlockEnd(LineStore& text);

// Gives every line of the block its mark, from the first column of the start line and the last one
// of the end line, unless those two cross.
void SpreadBlockMarks(LineStore& text, bool stream);

// The marked text, a line for each line of the block; nothing when there is no block.
std::optional<LineStore> CopyBlockToBuffer(LineStore& text);
// Inserts all of `buffer` at the cursor and makes it the block: as a stream if the text is in
// insert mode and the buffer's block is a stream, otherwise as a rectangle.
[[nodiscard]] BlockResult InsertBuffer(LineStore& text, const LineStore& buffer);

[[nodiscard]] BlockResult CopyBlock(LineStore& text);
[[nodiscard]] BlockResult MoveBlock(LineStore& text);
[[nodiscard]] BlockResult DeleteBlock(LineStore& text);
// The block becomes the whole of the pocket, which may be `text` itself.
[[nodiscard]] BlockResult PutBlockInPocket(LineStore& text, LineStore& pocket);

}  // namespace editor
