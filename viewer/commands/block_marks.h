// Marking a range of lines.
#pragma once

#include "viewer/document/doc_window.h"
#include "viewer/sound/voice.h"

namespace viewer {

class BlockMarks {
 public:
  // The menu's answers are a little longer than those of the keys.
  enum class From { kKeys, kMenu };

  explicit BlockMarks(Voice& voice) : voice_(voice) {}

  void MarkBlockBegin(DocWindow& window, From from);
  void MarkBlockEnd(DocWindow& window, From from);
  void UnmarkBlock(DocWindow& window, From from);
  void SayMarkedLines(DocWindow& window);

 private:
  Voice& voice_;
};

}  // namespace viewer
