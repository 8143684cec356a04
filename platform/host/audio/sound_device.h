// The sound card, through SDL.
#pragma once

#include <cstdint>
#include <span>
#include <stop_token>

#include "platform/host/audio/mixer.h"

namespace platform {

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
  bool Open();
  void Fill(std::span<Sample> buffer);

  Mixer& mixer_;
  std::uint32_t id_ = 0;
  bool audible_ = false;
  bool may_rest_ = false;
  std::size_t silent_samples_ = 0;
  std::stop_source closing_;
};

}  // namespace platform
