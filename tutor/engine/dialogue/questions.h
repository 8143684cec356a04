// The two ways to ask the pupil: for yes or no, and for a line of text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tutor/engine/dialogue/presenter.h"
#include "tutor/engine/panels/input_field.h"

namespace tutor {

class Questions {
 public:
  Questions(const Console& console, Presenter& presenter)
      : console_(console), presenter_(presenter) {}

  // Enter is yes and ESC is no. A pupil who is silent is reminded and asked again.
  bool AskConfirm(std::string_view question);
  bool AskConfirm(const Phrase& question) { return AskConfirm(console_.voice.Pick(question)); }

  // What was typed into a field under the prompt, without leading blanks; nothing after ESC.
  std::optional<std::string> AskLine(std::string_view prompt, Secrecy secrecy = Secrecy::kOpen);

 private:
  std::optional<bool> AwaitAnswer();

  Console console_;
  Presenter& presenter_;
};

}  // namespace tutor
