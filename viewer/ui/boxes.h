// Questions and messages in the middle of the screen. Each puts the screen back when it closes.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "viewer/text/error_messages.h"
#include "viewer/ui/ui.h"

namespace viewer {

struct ButtonBarStart {
  int button = 0;
  bool speak_caption_first = false;  // Before the question.
};

// A question with a row of buttons. Gives the index of the one pressed; nothing after Esc.
std::optional<int> ButtonBar(const Ui& ui, std::string_view question,
                             const std::vector<std::string_view>& captions,
                             const ButtonBarStart& start = {});
// Pad a short question with blanks: its length is the width of the box.
bool YesNoBox(const Ui& ui, std::string_view question);

// A `reason` is said after the title as the box opens.
void NoticeBox(const Ui& ui, std::string_view title, std::string_view explanation = {},
               std::string_view reason = {});
void ShowError(const Ui& ui, Error error);
// Of a file: one that is there but cannot be read is said so, in place of the explanation.
void ShowError(const Ui& ui, Error error, base::DosError cause);
// With the reason said after the title, and again on F1.
void ShowError(const Ui& ui, Error error, std::string_view reason);

}  // namespace viewer
