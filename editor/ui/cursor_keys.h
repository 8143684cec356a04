// The keys that move through a pane and say where the cursor has come to.
#pragma once

#include <span>
#include <string>

#include "editor/ui/console.h"

namespace editor {

class CursorKeys {
 public:
  CursorKeys(Console& console, Pane& pane) : console_(console), pane_(pane), text_(pane.text) {}

  // The keys of lists, menus and texts that are only viewed: moves, marks, reading and the prefix
  // search. Enter and Esc are left to the caller.
  void ListKeys(Key key);
  // The keys that leave the line in a text that is being edited. False for any other key.
  bool LeaveLine(Key key);
  // Up and Down in a text that is being edited: "Край" only when the move is refused.
  void StepLine(Direction direction);
  // False when the cursor is not on a word.
  bool SayWord();

 private:
  struct MoveKey;
  static const MoveKey kPageKeys[];

  void RunExtendedKey(Key key);
  // False when the key is not in the table.
  bool Move(std::span<const MoveKey> keys, Key key);
  void MoveByCharacter(Direction direction);
  void GoToLineEnd(Direction direction);
  void KeepCursorOnText(Direction away_from_markup);
  void MoveInList(Direction direction);
  void MoveAmongRelatives(Direction direction);
  void MoveByLevel(Direction direction);
  bool IsPageBoundary(int line);
  void Arrive(int shown_column);
  void GoToEnd(Direction direction);
  void Page(Direction direction);
  void MoveByWord(Direction direction);
  void MoveBySentence(Direction direction);
  void MoveToMarkedLine(Direction direction);
  void ToggleLineMark();
  void ToggleAllMarks();

  void TypePrefix(char character);
  void SearchOn();
  void Search(int failure_level);

  void SignalEdge(std::string_view word);
  void SayPlace(bool whole_line);
  void SayWordAfterPaging();
  void SayLine();
  void SayPosition();
  void ReadFromCursor();
  void Redraw() { console_.display.RedrawWindow(pane_); }
  void Sound(int hertz, Duration duration) { console_.tones.PlayTone({hertz, duration}); }

  Console& console_;
  Pane& pane_;
  LineStore& text_;
};

// "   7 :   12"
std::string PositionText(Place place);

}  // namespace editor
