// QVRTALK's messages: shown on the screen, and spoken by starting the program lumto16.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/api/services.h"

namespace texttools {

inline constexpr platform::Tone kTalkingBeep = {.hertz = 400, .duration = platform::Duration(100)};

// Either form may be empty.
struct Message {
  std::string_view shown;
  std::string_view spoken;
};

class Announcer {
 public:
  // Clears the screen and looks for the speech program.
  explicit Announcer(const platform::Services& services);

  bool HasVoice() const { return speech_program_.has_value(); }
  void Tell(const Message& message);

 private:
  void SpeakThroughProgram(std::string_view text);

  platform::Screen& screen_;
  platform::Process& process_;
  platform::Sound& sound_;
  platform::Clock& clock_;
  std::optional<std::string> speech_program_;
};

}  // namespace texttools
