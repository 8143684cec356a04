// All that the user hears: the voice and the tones, mixed. Called from the machine's thread; every
// call returns at once.
#pragma once

#include <functional>
#include <string_view>

#include "platform/api/sound.h"

namespace platform {

class Loudspeaker {
 public:
  // The beeper and the nine voices of the FM chip.
  static constexpr int kToneChannels = 10;

  virtual ~Loudspeaker() = default;

  // Begins an utterance, in place of any other. `on_heard` is called from another thread when its
  // last sample has gone to the device, but never after Hush or the next Say has returned.
  virtual void Say(std::string_view driver_text, int voice, int tempo,
                   std::function<void()> on_heard) = 0;
  virtual void Hush() = 0;
  // Whether all that it was given, the voice and the timed tones, has been played. Held tones do
  // not count.
  virtual bool Quiet() = 0;

  // A timed tone, mixed with whatever else sounds. One of no length is a faint click.
  virtual void Play(const Tone& tone) = 0;
  // A tone that lasts until the channel is set again; 0 hertz is silence.
  virtual void Hold(int channel, int hertz, int level) = 0;
};

}  // namespace platform
