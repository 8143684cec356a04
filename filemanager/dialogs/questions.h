// The small windows of two lines: the yes/no question, the notice and the message.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "filemanager/lists/console.h"
#include "filemanager/lists/list_view.h"

namespace filemanager {

struct Question {
  std::string title;
  std::string prompt;
  std::string answer_line;
};

// Speaks only the title, until Tab or F1 asks for the lines. Enter is yes; Esc and Backspace no.
bool YesNoDialog(const Console& console, const Question& question);
// Shows and repeats the lines for a while. Gives the key that ended it.
std::optional<Key> NoticeDialog(const Console& console, const Question& notice);
// Shows the text for as long as it is spoken.
void MessageWindow(const Console& console, std::string_view text);

// The rest is what these share with the input field.

// In the middle of the screen, and just wide enough for the longer line.
ListWindow QuestionWindow(std::string_view title, std::string_view prompt,
                          std::string_view answer_line);
void SayQuestionLines(const Console& console, std::string_view prompt,
                      std::string_view answer_line);
// Calls `remind` at once and twice more while the user hesitates. Gives nothing after 15 seconds.
std::optional<Key> RemindUntilKey(KeyReader& keys, platform::Position cursor,
                                  const std::function<void()>& remind);

}  // namespace filemanager
