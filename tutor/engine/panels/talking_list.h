// A menu: a cyclic list whose first line is its title, with marks and a search by first letters.
#pragma once

#include <set>
#include <string>

#include "tutor/engine/panels/console.h"
#include "tutor/engine/panels/text_panel.h"

namespace tutor {

class TalkingList {
 public:
  TalkingList(const Console& console, PanelLines lines, std::set<int> ukrainian_lines = {});

  // Until a key that the list has no use for, which it returns. The voice stays in the language
  // of the current line.
  Key Run();

  int CurrentLine() const { return panel_.CurrentLine(); }
  void GoToLine(int number) { panel_.GoToLine(number); }
  void SetLine(int number, std::string_view text) { panel_.SetLine(number, text); }
  // A marked line announces itself with a tone.
  void Mark(int number) { marks_.insert(number); }

 private:
  void Announce();
  void AcknowledgeLeaving(Key key);
  // These tell whether a line is to be announced.
  bool HandleListKey(Key key);
  bool TypeIntoSearch(char character);
  bool Search();
  void EraseSearchLetter();
  void ToggleMark();
  void RunMarkCommand();
  void ToggleAllMarks();
  void MarkRange(int first, int last);
  int MarkCount() const { return static_cast<int>(marks_.size()); }

  Console console_;
  TextPanel panel_;
  std::set<int> ukrainian_lines_;
  std::set<int> marks_;
  int range_start_ = 2;
  std::string search_prefix_;
};

}  // namespace tutor
