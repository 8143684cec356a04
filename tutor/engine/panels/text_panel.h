// Lines with a talking cursor: the keys that lists and input fields have in common. Lines and
// columns count from 1.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tutor/engine/input/keys.h"
#include "tutor/engine/panels/panel_view.h"
#include "tutor/engine/speech/voice.h"

namespace tutor {

inline constexpr int kMaxPanelLines = 70;

class TextPanel {
 public:
  enum class Edges { kWrap, kStop };

  // There is at least one line. Long lines are cut to the profile's width.
  TextPanel(Voice& voice, PanelLines lines, Edges edges);

  const PanelLines& Lines() const { return lines_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }
  const std::string& Line(int number) const { return lines_[number - 1]; }
  void SetLine(int number, std::string_view text);

  int CurrentLine() const { return cursor_.row; }
  int CursorColumn() const { return cursor_.column; }
  platform::Position Cursor() const { return cursor_; }
  const std::string& CurrentText() const { return Line(cursor_.row); }
  void GoToLine(int number);
  void GoToColumn(int column);
  // The number of the word at or before the cursor; 0 before the first.
  int WordIndex() const;

  // Each ignores the keys that are not its own.
  void MoveInLine(Key key);
  // Whether the key was its own, so that the line is to be said again.
  bool MoveBetweenLines(Key key);
  void ChangeSpeechRate(Key key);

  void SayCharacterUnderCursor();
  // Moves the cursor in the line and says what it comes to.
  void StepTo(int column);

 private:
  void SayPosition();
  void JumpToWord(bool forward);
  void StepToLine(int number);
  void PageTo(int number);

  Voice& voice_;
  PanelLines lines_;
  Edges edges_;
  platform::Position cursor_;
};

}  // namespace tutor
