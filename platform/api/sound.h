// Tones, mixed with the voice: the beeper, the Covox square wave and the FM chip.
#pragma once

#include <cstdint>

#include "platform/api/clock.h"

namespace platform {

inline constexpr int kBeeperLevel = 128;

struct Tone {
  int hertz = 0;
  Duration duration{0};
  int level = kBeeperLevel;  // 0 to 255: the height of the square wave, as on a Covox.
};

class Sound {
 public:
  virtual ~Sound() = default;

  // Returns when the tone is over. One of no length is a click, which costs nothing.
  virtual void Play(const Tone& tone) = 0;
  // Returns at once. A tone that falls while another of these sounds is not heard.
  virtual void PlayBeside(const Tone& tone) = 0;

  // The beeper sounds until it is retuned or switched off, or the program ends.
  virtual void BeeperOn(int hertz) = 0;
  virtual void BeeperOff() = 0;

  // The two ports of an OPL2 chip: a register's number and value in, the status out.
  virtual void WriteFm(std::uint8_t fm_register, std::uint8_t value) = 0;
  virtual std::uint8_t FmStatus() = 0;
};

}  // namespace platform
