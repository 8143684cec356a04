#include "installation/say/say.h"

#include "speech/engine.h"

namespace installation {

int SayMain(const platform::Services& services) {
  // QVRTALK puts this in front of each of its messages.
  constexpr std::string_view kSwitch = "/t=0 ";
  std::string text = services.process.CommandTail();
  if (text.starts_with(kSwitch)) text.erase(0, kSwitch.size());
  speech::Engine(services.speech, services.keyboard, services.sound, services.clock)
      .SayMessage(text);
  return 0;
}

}  // namespace installation
