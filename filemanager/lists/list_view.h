// A list in a window, and the keys that all lists share: moving, marking, searching and reading.
// Every move is spoken.
#pragma once

#include <string_view>

#include "filemanager/lists/console.h"
#include "filemanager/lists/line_buffer.h"
#include "filemanager/lists/prefix_search.h"
#include "filemanager/windows/screen_window.h"
#include "filemanager/words/find_word.h"

namespace filemanager {

// The search belongs to the window, so it outlives the lists that are shown there.
struct ListWindow : windows::ScreenWindow {
  // Up and Down speak a line in one piece, whatever the list's mode.
  bool WholeLineSpeech = false;
  // PgUp and PgDn go to the lines that begin the pages of a formatted text.
  bool PageByMarkers = false;
  PrefixSearch search;
};

// A window in the colours of the panels, the menus and the questions.
ListWindow PlainWindow(int left, int width, int height);

class ListView {
 public:
  // The list has at least one line, and its cursor is on one of them.
  ListView(const Console& console, LineBuffer& lines, ListWindow& window,
           std::string_view breaks = words::kWordBreakChars)
      : console_(console), lines_(lines), window_(window), breaks_(breaks) {}

  // Scrolls to the cursor and paints.
  void Show();
  platform::Position CursorCell() const;
  Key WaitForKey() { return console_.keys.WaitForKey(CursorCell()); }

  // Does nothing for a key that is not one of the lists'.
  void ListViewKeys(Key key);
  // One line up (-1) or down (+1), speaking only the word that the cursor lands on.
  void StepAndSayLine(int step);
  void ReadFromCursor();
  void ToggleAllMarks();
  // The tone that follows a marked line.
  void SignalMark();

 private:
  void Up() { StepListLine(-1); }
  void Down() { StepListLine(+1); }
  void StepListLine(int step);
  void Step(int step, const platform::Tone& end_tone);
  void PageUp();
  void PageDown();
  void PageToMarker(int step);
  void FirstLine();
  void LastLine();
  void RefusePage();
  void ArriveOnPage();
  void PreviousMark() { JumpToMark(-1); }
  void NextMark() { JumpToMark(+1); }
  void JumpToMark(int step);

  void Left() { MoveToColumn(lines_.CursorColumn - 1); }
  void Right() { MoveToColumn(lines_.CursorColumn + 1); }
  void Home() { MoveToColumn(LeadOf(lines_.CursorText()) + 1); }
  void End() { MoveToColumn(ColumnAfterText(lines_.CursorText())); }
  void MoveToColumn(int column);
  void PreviousWord() { MoveToWord(words::Seek::kPreviousOrFirst); }
  void NextWord() { MoveToWord(words::Seek::kNextOrLast); }
  void MoveToWord(words::Seek seek);

  void ToggleMark();
  void SayCursorLine();
  void SayListLine();

  void TypeSearchCharacter(char character);
  void EraseSearchCharacter();
  void ContinueSearch();
  void SearchFrom(int line);

  bool HasLine(int line) const { return line >= 1 && line <= lines_.LineCount(); }

  Console console_;
  LineBuffer& lines_;
  ListWindow& window_;
  std::string_view breaks_;
};

}  // namespace filemanager
