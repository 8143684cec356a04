// A pupil who does what the tutor asks, on the machine's real keys and layouts.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/api/layouts.h"
#include "platform/testing/test_machine.h"

namespace tutor {

class ScriptedPupil {
 public:
  explicit ScriptedPupil(platform::testing::TestMachine& machine) : machine_(machine) {}

  // Does `first`, then answers until the menu waits.
  platform::testing::StepSource After(const platform::testing::Steps& first);

  bool takes_dictations = true;
  bool goes_on = false;  // To the next section.

 private:
  void Decide();
  bool Agrees(const std::string& question) const;
  void Press(const std::string& label);
  void Enter(const std::string& screen);
  void Type(std::string_view text);
  void SwitchToLayoutWith(char character);

  platform::testing::TestMachine& machine_;
  std::deque<std::string> steps_;
  platform::Layout layout_ = platform::Layout::kEnglish;
  platform::Layout cyrillic_ = platform::Layout::kRussian;
};

}  // namespace tutor
