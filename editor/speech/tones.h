// The editor's signals, on the beeper, a Covox or the FM chip. Each returns when it is over.
#pragma once

#include <chrono>

#include "editor/fm/fm_driver.h"
#include "platform/api/clock.h"
#include "platform/api/sound.h"

namespace editor {

using namespace std::chrono_literals;
using platform::Duration;

struct Signal {
  int hertz;
  Duration duration;
  int level = 80;  // The beeper has only one.
};

class Tones {
 public:
  Tones(platform::Sound& sound, platform::Clock& clock)
      : sound_(sound), clock_(clock), fm_(sound) {}

  // Up to 1 the beeper, 2 and 3 a Covox, 4 the FM chip; above that, silence.
  void SetDevice(int device);
  bool UsesBeeper() const;

  void PlayTone(const Signal& signal);
  // The pause follows the last tone too.
  void Repeat(const Signal& signal, int times, Duration pause);
  // On the beeper, whatever the device.
  void Beep(const Signal& signal) { sound_.Play({signal.hertz, signal.duration}); }
  void Wait(Duration duration) { clock_.Sleep(duration); }

 private:
  void PlayFm(const Signal& signal);

  platform::Sound& sound_;
  platform::Clock& clock_;
  fm::FmDriver fm_;
  int device_ = 0;
};

}  // namespace editor
