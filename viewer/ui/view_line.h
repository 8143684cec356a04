// A line that the user can hear by characters and words but not change.
#pragma once

#include <string>
#include <string_view>

#include "viewer/text/word_bounds.h"
#include "viewer/ui/ui.h"

namespace viewer {

// The caret keeps its column from one run to the next.
class ViewLine {
 public:
  ViewLine(const Ui& ui, Position at, int width) : ui_(ui), at_(at), width_(width) {}

  // A text wider than the field scrolls. A click ends the run too.
  KeyEvent Run(std::string_view text, const EndingKeys& ending);

 private:
  int Length() const { return static_cast<int>(text_.size()); }
  void Draw();
  void Handle(const KeyEvent& event);
  void MoveTo(int column, bool signal_edge);
  void MoveByWord(Direction direction);

  Ui ui_;
  Position at_;
  int width_;
  std::string text_;
  int column_ = 1;  // In the text.
  int first_shown_ = 1;
};

}  // namespace viewer
