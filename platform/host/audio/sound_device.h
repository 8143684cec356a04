// The sound card, through SDL.
#pragma once

#include <cstdint>

#include "platform/host/audio/mixer.h"

namespace platform {

// 11.6 ms: the longest that a key has to wait before it can be heard, or can cut the voice.
inline constexpr int kDeviceBufferSamples = 256;

// Drains the mixer on a thread of its own. Without a sound card it does so all the same, at the
// same pace, and throws the sound away.
class SoundDevice {
 public:
  explicit SoundDevice(Mixer& mixer);
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice();

  bool Audible() const { return audible_; }

 private:
  std::uint32_t id_ = 0;
  bool audible_ = false;
};

}  // namespace platform
