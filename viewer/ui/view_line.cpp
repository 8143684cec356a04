/*
 * Shows one line of text in a field and speaks it as the caret moves, until a click or an ending
 * key. Run pads the text and loops over Draw and Handle; column_ counts in the text, and
 * first_shown_ follows it so that the caret stays in the field.
 */
#include "viewer/ui/view_line.h"

#include "base/text.h"

namespace viewer {

KeyEvent ViewLine::Run(std::string_view text, const EndingKeys& ending) {
  text_ = base::PadRight(text, width_);
  first_shown_ = 1;
  // The padded text fills the field, so a kept column within the width is valid in any new text;
  // one further right might not be.
  if (column_ > width_) column_ = 1;
  for (;;) {
    Draw();
    const KeyEvent event = ui_.input.ReadKey({.clicks = Clicks::kReported});
    if (event.clicked || Ends(ending, event.key)) return event;
    Handle(event);
  }
}

void ViewLine::Draw() {
  // With a width of 10, moving to column 11 makes first_shown_ 2 and puts the cursor in the last
  // cell.
  first_shown_ = std::clamp(first_shown_, column_ - width_ + 1, column_);
  ui_.display.WriteField(at_, text_.substr(first_shown_ - 1), width_,
                         ui_.display.Colours().Message);
  ui_.display.MoveCursor({at_.column + column_ - first_shown_, at_.row});
}

void ViewLine::Handle(const KeyEvent& event) {
  if (event.Is(Ctrl(Key::kRight), Held::kCtrl)) return MoveByWord(Direction::kForward);
  if (event.Is(Ctrl(Key::kLeft), Held::kCtrl)) return MoveByWord(Direction::kBackward);
  switch (event.key) {
    case Key::kSpace:
    case Key::kF5: return ui_.voice.Say(text_);
    case Key::kRight: return MoveTo(column_ + 1, column_ == Length());
    case Key::kLeft: return MoveTo(column_ - 1, column_ == 1);
    case Key::kHome: return MoveTo(1, true);
    case Key::kEnd: return MoveTo(Length(), true);
    default: return;
  }
}

void ViewLine::MoveTo(int column, bool signal_edge) {
  // A step past either end is held there, so the same character is spoken again after the edge
  // signal.
  column_ = std::clamp(column, 1, Length());
  if (signal_edge) ui_.SignalEdge();
  ui_.voice.SayChar(text_[column_ - 1]);
}

void ViewLine::MoveByWord(Direction direction) {
  const auto word = NeighbourWord(text_, column_, direction);
  // With no word on that side, the caret stays where it is.
  if (!word) return ui_.SignalEdge();
  if (Length() <= width_) column_ = word->column;
  ui_.voice.Say(word->text);
}

}  // namespace viewer
