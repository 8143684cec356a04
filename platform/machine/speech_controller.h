// The machine's side of the speech driver: its settings, and the rules by which keys cut speech.
#pragma once

#include "platform/api/speech_driver.h"
#include "platform/machine/timeline.h"
#include "platform/machine/transcript.h"

namespace platform {

class SpeechController final : public SpeechDriver {
 public:
  SpeechController(bool loaded, const SharedState& state, const InputDevices& input,
                   Timeline& timeline, World& world, Transcript& transcript);

  bool Loaded() const override { return loaded_; }
  // Whether what is said reaches the user's ears.
  bool Heard() const { return loaded_ && world_.Audible(); }
  int Version() const override { return loaded_ ? kDriverVersion : 0; }
  SpeechEnd Speak(std::string_view text) override;
  SpeechEnd Pause(Duration duration) override;
  void SelectVoice(int voice) override;
  void SetTempo(int tempo) override;
  void SetDevice(int device) override { device_ = device; }
  int Device() const override { return loaded_ ? device_ : 0; }
  void SetStopKeys(const std::vector<std::uint8_t>& scans) override { stop_scans_ = scans; }
  std::optional<KeyPress> StopKey() const override { return stop_key_; }
  // Starts a text and returns at once, for where time cannot pass.
  void Announce(std::string_view text);

 private:
  static constexpr int kSoundBlaster = 4;

  bool FreshKeyWaits() const;
  SpeechEnd Finish(bool cut);

  bool loaded_;
  const SharedState& state_;
  const InputDevices& input_;
  Timeline& timeline_;
  World& world_;
  Transcript& transcript_;
  std::optional<int> voice_;
  std::optional<int> tempo_;
  int device_ = kSoundBlaster;
  std::vector<std::uint8_t> stop_scans_;
  std::optional<KeyPress> stop_key_;
};

}  // namespace platform
