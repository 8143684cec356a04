// The voice: espeak-ng, turning the driver's text into samples.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/host/audio/samples.h"

namespace platform {

// Returns false when no more is wanted.
using SampleSink = std::function<bool(std::span<const Sample>)>;

// espeak-ng's state is global: a process has one synthesizer at a time, used by one thread.
class Synthesizer {
 public:
  // Null when espeak-ng or its Russian voice is not installed.
  static std::unique_ptr<Synthesizer> Open();

  // Hands on the sound as it is made, from its first audible sample. The only silence at its end
  // is the pause of a punctuation mark.
  void Speak(std::string_view driver_text, int voice, int tempo, const SampleSink& sink);

 private:
  Synthesizer() = default;
  bool SelectVoice(int voice);

  int voice_ = -1;
};

}  // namespace platform
