/*
 * Edits one framed line of a panel by key and echoes the result by voice. The text, dots included,
 * lives in the panel, so an edit rewrites the whole line through SetLine, and Typed cuts the dots
 * away. HandleEditKey offers a key to the field's own rules for Home and Left, then to the panel's
 * movements, and treats it as an edit only after those. Begin or Resume has to come before the
 * keys, since they put the cursor on the field's line.
 */
#include "tutor/engine/panels/input_field.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "tutor/engine/text/characters.h"

namespace tutor {
namespace {

constexpr int kLastFieldColumn = 75;

}  // namespace

InputField::InputField(const Console& console, PanelLines lines, int field_line, Secrecy secrecy)
    : console_(console),
      panel_(console.voice, std::move(lines), TextPanel::Edges::kStop),
      field_line_(field_line),
      secrecy_(secrecy) {}

// With kWhereItWas the column is left alone here, and Arrive pulls it back if the line is now
// shorter. The panel is drawn before the lines are read, so it is on the screen during the speech.
void InputField::Begin(Cursor cursor) {
  console_.keys.FlushKeyboard();
  console_.voice.SetAltVoice(false);
  panel_.GoToLine(field_line_);
  if (cursor == Cursor::kToStart) panel_.GoToColumn(kFirstColumn);
  Draw();
  for (int line = 1; line < field_line_; ++line) console_.voice.SayLessonLine(panel_.Line(line));
  Arrive();
}

void InputField::Resume() {
  console_.keys.FlushKeyboard();
  console_.voice.SetAltVoice(false);
  panel_.GoToLine(field_line_);
  Arrive();
}

void InputField::HandleEditKey(Key key) {
  const bool editable = InEditArea();
  if (!KeepsToField(key)) panel_.MoveInLine(key);
  // Alt+X moves nothing: it only has the place of the cursor said again.
  if (MoveBetweenLines(key) || key == platform::Alt('X')) {
    Arrive();
  } else if (editable && key == Key::kBackspace) {
    Backspace();
  } else if (editable && key == Key::kDel) {
    Delete();
  } else if (editable && platform::CharacterOf(key) >= ' ') {
    Insert(platform::CharacterOf(key));
  }
  Draw();
  // Meant for blank lines above the field. The field itself still holds its two dots when nothing
  // is typed, so it does not count as empty.
  if (base::Trim(panel_.CurrentText()).empty()) console_.voice.SayLessonLine("пусто"_cp);
}

// Counts on both dots being there: ".ab." has size 4, so two characters from index 1 give "ab",
// and a field of two dots gives an empty string.
std::string InputField::Typed() const {
  const std::string& line = panel_.Line(field_line_);
  return line.substr(1, line.size() - 2);
}

// On the field's line the opening dot is no place for the cursor: what is typed there is lost.
bool InputField::KeepsToField(Key key) {
  // True means that the key is dealt with and must not reach MoveInLine, which would take Home and
  // Left to column 1.
  if (!OnFieldLine()) return false;
  if (key == Key::kHome) {
    panel_.StepTo(kFirstColumn);
  } else if (key == Key::kLeft && panel_.CursorColumn() == kFirstColumn) {
    console_.voice.BeepTimes(1);
  } else {
    return false;
  }
  return true;
}

// The lines below the field only frame it, and what was typed there would be lost: for the cursor
// the field is the last line.
bool InputField::MoveBetweenLines(Key key) {
  const bool from_field = OnFieldLine();
  if (!panel_.MoveBetweenLines(key)) return false;
  if (panel_.CurrentLine() > field_line_) {
    panel_.GoToLine(field_line_);
    // Only a step down out of the field is told; longer jumps just end in it. When the field is
    // the panel's last line, the panel says this itself and the cursor does not get past it.
    if (from_field && key == Key::kDown) console_.voice.SayLessonLine("край"_cp);
  }
  return true;
}

bool InputField::InEditArea() const {
  return OnFieldLine() && panel_.CursorColumn() >= kFirstColumn &&
         panel_.CursorColumn() <= kLastFieldColumn;
}

void InputField::Draw() {
  // The stars go into a copy, so the panel keeps the real text. There are as many of them as
  // characters, which keeps the cursor's column true.
  PanelLines shown = panel_.Lines();
  if (secrecy_ == Secrecy::kMasked) {
    shown[field_line_ - 1] = Framed(std::string(Typed().size(), '*'));
  }
  ShowField(console_.screen, shown, panel_.Cursor(), InEditArea());
}

// Above the field the whole line is said; in it, only what is under the cursor.
void InputField::Arrive() {
  const std::string& line = panel_.CurrentText();
  const bool above = panel_.CurrentLine() < field_line_;
  // The column survives a change of line and may lie far to the right. From column 30, a line of
  // 12 characters puts the cursor at 13, just behind its end, and the character there is then not
  // said.
  const bool beyond_end = !above && panel_.CursorColumn() > std::ssize(line);
  if (beyond_end) panel_.GoToColumn(static_cast<int>(line.size()) + 1);
  if (OnFieldLine()) panel_.GoToColumn(std::max(panel_.CursorColumn(), kFirstColumn));
  Draw();
  if (above) {
    console_.voice.SayLessonLine(line);
  } else if (IsWordChar(CharacterAt(line, panel_.CursorColumn()))) {
    console_.voice.SayLessonLine(SplitWords(line)[panel_.WordIndex() - 1].text);
  } else if (!beyond_end) {
    panel_.SayCharacterUnderCursor();
  }
}

void InputField::Insert(char character) {
  std::string line = panel_.CurrentText();
  // A pupil who has read the item above comes down behind the closing dot, and cannot see that.
  const int column = std::min<int>(panel_.CursorColumn(), line.size());
  // A full line would lose its closing dot.
  if (line.size() >= LineWidth(console_.voice.CurrentProfile())) return console_.voice.BeepTimes(1);
  // Columns count from 1 and string indexes from 0, so the character goes in before the one at the
  // column. In ".ab." with the cursor at 5, the column becomes 4, the line ".abc.", and the cursor
  // ends at 5, on the closing dot again.
  panel_.SetLine(panel_.CurrentLine(), line.insert(column - 1, 1, character));
  panel_.GoToColumn(column + 1);
  Draw();
  console_.voice.SayCharacterName(character);
}

// The cursor steps left first, even when nothing is erased. In ".ab.", column 3 erases the "a";
// column 2 beeps and stays; column 5 beeps over the closing dot but moves to 4; column 6 only
// moves to 5.
void InputField::Backspace() {
  const int column = panel_.CursorColumn() - 1;
  panel_.GoToColumn(std::max(column, kFirstColumn));
  if (column > std::ssize(panel_.CurrentText())) return;
  if (IsFrameDot(column)) return console_.voice.BeepTimes(1);
  // Taken before Erase, which removes it from the line.
  const char erased = CharacterAt(panel_.CurrentText(), column);
  Erase(column);
  console_.voice.SayCharacterName(erased);
}

// The cursor stays and the rest of the line slides under it, so what is said is the character that
// has moved up, not the one erased.
void InputField::Delete() {
  const int column = panel_.CursorColumn();
  if (IsFrameDot(column)) return console_.voice.BeepTimes(1);
  if (column <= std::ssize(panel_.CurrentText())) Erase(column);
  panel_.SayCharacterUnderCursor();
}

bool InputField::IsFrameDot(int column) const {
  return column == 1 || column == std::ssize(panel_.CurrentText());
}

void InputField::Erase(int column) {
  panel_.SetLine(panel_.CurrentLine(), std::string(panel_.CurrentText()).erase(column - 1, 1));
  Draw();
}

}  // namespace tutor
