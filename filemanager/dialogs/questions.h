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
  // Where the cursor starts in the prompt.
  int column = 1;
};

enum class Answer { kYes, kNo, kRefusal };

// Speaks only the title, until Tab or F1 asks for the lines. Enter is yes, Esc no, and Backspace a
// refusal to answer.
Answer AskQuestion(const Console& console, const Question& question);
inline bool YesNoDialog(const Console& console, const Question& question) {
  return AskQuestion(console, question) == Answer::kYes;
}
// Shows and repeats the lines for a while. Gives the key that ended it.
std::optional<Key> NoticeDialog(const Console& console, const Question& notice);
// Shows the text for as long as it is spoken: so many times, or until an input. A "|" in it begins
// a new row.
void MessageWindow(const Console& console, std::string_view text, int repeats = 1);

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
