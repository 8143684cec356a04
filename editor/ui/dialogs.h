// The small windows in which the editor tells, asks and takes a line of input.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/ui/console.h"

namespace editor {

// Shows and speaks the text; "|" starts a new row. A key pressed meanwhile ends the box, and the
// window handles it next.
void MessageBox(Console& console, std::string_view text, int times = 1);

struct Question {
  std::string title;
  std::string first_line;
  std::string second_line;
  // It says what has gone wrong, or names what it is about, so it is spoken at once.
  bool read_at_once = false;
};

// Enter is yes; Esc and Backspace are no.
bool AskYesNo(Console& console, const Question& question);

struct Prompt {
  std::string title;
  std::string question;
  std::string label;  // What stands before the field, on the second line.
  int field_width = 27;
  // It says what was wrong with the last answer, or offers a name to check, so it is spoken at
  // once.
  bool read_at_once = false;
};

struct Answer {
  bool Entered() const { return key == Key::kEnter; }
  bool Given() const { return Entered() && !text.empty(); }

  Key key;  // Enter, Esc, Tab, Shift-Tab or F2.
  std::string text;
};

// The field opens with `value`, or without one with the newest entry of the history. What is
// entered becomes the newest entry.
Answer InputLine(Console& console, const Prompt& prompt, std::string_view value,
                 std::string& history);

void RememberInHistory(std::string& history, std::string_view entry);
void SayNoHint(Console& console);

}  // namespace editor
