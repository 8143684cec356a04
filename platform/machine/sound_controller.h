// The machine's side of the tones: it times them, and writes each into the transcript.
#pragma once

#include <array>

#include "platform/api/sound.h"
#include "platform/machine/fm_chip.h"
#include "platform/machine/transcript.h"
#include "platform/machine/world.h"

namespace platform {

class SoundController final : public Sound {
 public:
  SoundController(Clock& clock, World& world, Transcript& transcript)
      : clock_(clock), world_(world), transcript_(transcript) {}

  void Play(const Tone& tone) override;
  void PlayBeside(const Tone& tone) override;
  void BeeperOn(int hertz) override { Hold(kBeeperChannel, {hertz, kBeeperLevel}); }
  void BeeperOff() override { Hold(kBeeperChannel, {}); }
  void WriteFm(std::uint8_t fm_register, std::uint8_t value) override;
  std::uint8_t FmStatus() override { return fm_chip_.Status(); }

  // A signal of the machine's own: it takes no time and is always heard.
  void Announce(const Tone& tone);
  // No tone outlives the program that began it.
  void Silence();

 private:
  static constexpr int kBeeperChannel = FmChip::kChannels;

  struct Channel {
    FmChip::Note note;
    Instant since{0};
  };

  void Hold(int channel, FmChip::Note note);

  Clock& clock_;
  World& world_;
  Transcript& transcript_;
  FmChip fm_chip_;
  std::array<Channel, FmChip::kChannels + 1> channels_;
  Instant beside_until_{0};
};

}  // namespace platform
