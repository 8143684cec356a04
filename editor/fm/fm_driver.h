// A driver for the OPL2 FM synthesiser: nine channels of two operators each.
#pragma once

#include <array>
#include <cstdint>

#include "platform/api/sound.h"

namespace fm {

struct FmOperator {
  std::uint8_t key_scale_level;
  std::uint8_t multiplier;
  std::uint8_t attack;
  std::uint8_t sustain_level;
  std::uint8_t sustaining;
  std::uint8_t decay;
  std::uint8_t release;
  std::uint8_t output_level;  // 63 is the loudest.
  std::uint8_t tremolo;
  std::uint8_t vibrato;
  std::uint8_t key_scale_rate;
  std::uint8_t waveform;
};

struct FmInstrument {
  FmOperator modulator;
  FmOperator carrier;
  std::uint8_t feedback;
  bool additive;  // Both operators sound; otherwise the modulator drives the carrier.
};

// Channels count from 0. Nothing is done for a channel that does not exist, or without a chip.
class FmDriver {
 public:
  static constexpr int kChannels = 9;

  explicit FmDriver(platform::Sound& ports) : ports_(ports) {}

  // Looks for the chip, resets it and gives every channel the default instrument.
  void FmInit();
  bool FmPresent() const { return present_; }

  void FmSetInstrument(int channel, const FmInstrument& instrument);
  // 0 to 127; more counts as 127.
  void FmChannelVolume(int channel, int volume);
  // Middle C is 0; a semitone outside -48 to 47 is ignored.
  void FmNoteOn(int channel, int semitone);
  // The scale is counted from 31.6 Hz, so the note sounds about an octave below `hertz`.
  void FmPlayFrequency(int channel, int hertz);
  void FmNoteOff(int channel);

 private:
  struct FmChannelState {
    FmInstrument instrument{};
    int semitone = 0;
  };

  bool Usable(int channel) const { return present_ && channel >= 0 && channel < kChannels; }
  void FmWrite(int fm_register, int value);
  void FmDetect();
  void ResetTimers();
  void WriteOperator(int offset, const FmOperator& settings);
  void WriteLevel(int offset, const FmOperator& settings, int level);
  // Tunes the channel to its semitone with the key up, and gives what its block register holds.
  int Tune(int channel);

  platform::Sound& ports_;
  bool present_ = false;
  std::array<FmChannelState, kChannels> channels_;
};

}  // namespace fm
