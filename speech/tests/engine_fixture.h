// Runs a piece of code with a fresh engine on the test machine.
#pragma once

#include <functional>

#include "base/code_page.h"
#include "base/text.h"
#include "platform/testing/machine_test.h"
#include "speech/engine.h"

namespace speech {

class EngineFixture : public platform::testing::MachineTest {
 protected:
  explicit EngineFixture(const platform::testing::TestMachineOptions& options = {})
      : MachineTest(options) {}

  // Gives what was heard, each utterance without its closing comma and outer blanks.
  std::vector<std::string> Hear(const std::function<void(Engine&)>& code,
                                const platform::testing::Steps& steps = {},
                                const Profile& profile = {}) {
    Run(
        [&](const platform::Services& services) {
          Engine engine(services.speech, services.keyboard, services.sound, services.clock,
                        profile);
          code(engine);
        },
        steps);
    std::vector<std::string> heard = Heard();
    for (std::string& text : heard) text = base::Trim(text.substr(0, text.size() - 1));
    return heard;
  }

  platform::Keyboard& keyboard = View().keyboard;
};

}  // namespace speech
