// Moving along the current line by characters and words, or across a table by fields. For the
// character commands a column beyond the end of the line counts as its last character.
#pragma once

#include "viewer/windows/window_slots.h"

namespace viewer {

class CursorMoves {
 public:
  CursorMoves(const Ui& ui, WindowSlots& slots, const ViewerSettings& settings)
      : ui_(ui), slots_(slots), settings_(settings) {}

  // These signal when there is no window.
  void NextCharacter();
  void PreviousCharacter();
  void FirstCharacter() { GoToEdge(1); }
  void LastCharacter() { GoToEdge(kMaxLineLength); }

  void SayCharacterCode(DocWindow& window);
  void Word(DocWindow& window, Direction direction);

 private:
  void GoToEdge(int column);
  void GoTo(DocWindow& window, std::string_view line, int column);

  Ui ui_;
  WindowSlots& slots_;
  const ViewerSettings& settings_;
};

}  // namespace viewer
