// Free practice: the pupil presses keys and the tutor names them, until ESC. Nothing is counted.
#pragma once

#include <string_view>

#include "tutor/engine/dialogue/presenter.h"
#include "tutor/engine/trainer/settings.h"

namespace tutor {

class KeyPractice {
 public:
  KeyPractice(const Console& console, Presenter& presenter, const TrainerSettings& settings)
      : console_(console), presenter_(presenter), settings_(settings) {}

  // See key_spec.h.
  void Run(std::string_view spec);

 private:
  const Phrase* RemarkOn(char character) const;
  void ToggleCallWords();
  void Name(Key key);

  Console console_;
  Presenter& presenter_;
  const TrainerSettings& settings_;
  bool call_words_ = false;
};

}  // namespace tutor
