// Speaks a line, or the pieces of one.
#pragma once

#include <vector>

#include "viewer/document/doc_window.h"
#include "viewer/text/pieces.h"
#include "viewer/ui/ui.h"

namespace viewer {

class LineSpeaker {
 public:
  LineSpeaker(const Ui& ui, const ViewerSettings& settings) : ui_(ui), settings_(settings) {}

  // From the cursor to the end of the line. A key that stops it stays in the buffer.
  void ReadLine(DocWindow& window);

  // Stops before a piece when a key or a click is waiting.
  void Speak(const std::vector<Piece>& pieces);

 private:
  Ui ui_;
  const ViewerSettings& settings_;
};

}  // namespace viewer
