/*
 * Looks up a line's place, reads its bytes and decodes them; an existing line without a place
 * counts as a fault.
 */
#include "viewer/document/text_document.h"

namespace viewer {

std::string TextDocument::GetLine(LineNumber line) {
  if (const std::optional<LineRef> place = index_.Fetch(line)) {
    return decoder_.Decode(file_.Read(place->offset, place->length), stored_, cut_indent_);
  }
  if (line >= 1 && line <= LineCount()) ++index_faults_;
  return {};
}

}  // namespace viewer
