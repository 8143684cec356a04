/*
 * Keeps each byte written to the chip's registers and works out a channel's pitch and loudness
 * from them when asked. Write also settles the timer status that Status reports.
 */
#include "platform/machine/fm_chip.h"

#include <cmath>

#include "platform/api/sound.h"

namespace platform {
namespace {

constexpr int kTimerControl = 0x04;
constexpr std::uint8_t kResetTimers = 0x80;
constexpr std::uint8_t kStartTimer1 = 0x01;
constexpr std::uint8_t kMaskTimer1 = 0x40;
constexpr std::uint8_t kTimer1RanOut = 0xC0;

constexpr int kAttenuation = 0x40;
constexpr int kPitchLow = 0xA0;
constexpr int kPitchHigh = 0xB0;
constexpr std::uint8_t kKeyOn = 0x20;
constexpr int kCarrierOffsets[FmChip::kChannels] = {3, 4, 5, 11, 12, 13, 19, 20, 21};

constexpr double kSampleHertz = 49716;
constexpr double kDecibelsPerStep = 0.75;

}  // namespace

void FmChip::Write(std::uint8_t fm_register, std::uint8_t value) {
  registers_[fm_register] = value;
  if (fm_register != kTimerControl) return;
  if (value & kResetTimers) {
    status_ = 0;
  } else if ((value & kStartTimer1) && !(value & kMaskTimer1)) {
    // No time is counted here: a timer started unmasked has run out at once, and the status stays
    // so until a write with the reset bit.
    status_ = kTimer1RanOut;
  }
}

FmChip::Note FmChip::NoteOf(int channel) const {
  const std::uint8_t high = registers_[kPitchHigh + channel];
  if (!(high & kKeyOn)) return {};
  const int f_number = (high & 0x03) << 8 | registers_[kPitchLow + channel];
  const int block = high >> 2 & 0x07;
  const int steps = registers_[kAttenuation + kCarrierOffsets[channel]] & 0x3F;
  // Eight steps make 6 dB, which about halves the level.
  const double gain = std::pow(10, -steps * kDecibelsPerStep / 20);
  // With f_number 580 and block 4 this is 580 * 49716 / 65536, which rounds to 440 hertz.
  return {.hertz = static_cast<int>(std::lround(std::ldexp(f_number * kSampleHertz, block - 20))),
          .level = static_cast<int>(std::lround(kBeeperLevel * gain))};
}

}  // namespace platform
