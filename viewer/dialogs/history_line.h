// An input field in which Down and Up bring back the earlier answers to the same question.
#pragma once

#include <string>
#include <string_view>

#include "viewer/stored/input_history.h"
#include "viewer/ui/edit_line.h"

namespace viewer {

class HistoryLine {
 public:
  HistoryLine(const WidgetKit& kit, platform::Files& files, Question question, const Field& field)
      : kit_(kit), history_(files, question), field_(field) {}

  // The field starts empty unless one of these gives it a text.
  void StartWith(std::string_view text);
  void StartWithUnlessHistory(std::string_view text);

  // Speaks the prompt, if any, and the text, at the start and whenever it comes back to the field.
  Key Run(RunKeys keys, std::string_view prompt = {});

  const std::string& Text() const { return text_; }
  // Gives up what was typed, after it has been refused.
  void Revert() { text_ = history_.Selected(); }
  void Remember(std::string_view answer) { history_.Push(answer); }

 private:
  const WidgetKit& kit_;
  InputHistory history_;
  Field field_;
  std::string text_;
};

}  // namespace viewer
