// Runs a piece of the engine on the machine, as a program would.
#pragma once

#include "tutor/engine/tests/tutor_test.h"
#include "tutor/engine/tutor.h"

namespace tutor {

class EngineTest : public TutorTest {
 protected:
  using TutorTest::TutorTest;

  int With(const std::function<void(Tutor&)>& code, const Steps& steps = {},
           Profile profile = Profile::kRussian) {
    int exit_code = kSwitchedOff;
    const auto program = [&](const platform::Services& services) {
      Tutor tutor(services, profile);
      exit_code = tutor.Run([&] { return code(tutor), kExitFinished; });
    };
    Run(program, steps);
    return exit_code;
  }
};

}  // namespace tutor
