// The speech driver. Its settings outlive the program that made them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/api/clock.h"
#include "platform/api/keyboard.h"

namespace platform {

inline constexpr int kDriverVersion = 0x0401;

enum class SpeechEnd { kOver, kStopKey };

// Without a driver every call does nothing.
class SpeechDriver {
 public:
  virtual ~SpeechDriver() = default;

  virtual bool Loaded() const = 0;
  virtual int Version() const = 0;

  // Code page text with "+" after stressed vowels. Returns when it has been heard, or cut: any key
  // that enters the buffer cuts it, and it is not begun while a key pressed in the last half
  // second is still waiting. The key always stays in the buffer.
  virtual SpeechEnd Speak(std::string_view text) = 0;
  // A silence between two utterances, cut by keys as they are.
  virtual SpeechEnd Pause(Duration duration) = 0;

  // 0 to 3.
  virtual void SelectVoice(int voice) = 0;
  // 0 to 150; larger is slower.
  virtual void SetTempo(int tempo) = 0;
  // 1 beeper, 2 Covox, 4 Sound Blaster. All sound alike; the programs choose their tones by it.
  virtual void SetDevice(int device) = 0;
  virtual int Device() const = 0;

  // The scan codes of the keys for which Speak reports kStopKey.
  virtual void SetStopKeys(const std::vector<std::uint8_t>& scans) = 0;
  // The stop key that cut the last utterance or pause, if one did.
  virtual std::optional<KeyPress> StopKey() const = 0;
};

}  // namespace platform
