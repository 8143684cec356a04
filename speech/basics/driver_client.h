// The programs' side of the speech driver, under every text preparation of the system.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/api/speech_driver.h"

namespace speech {

// The output devices. They are numbers because command lines and settings files hold them.
inline constexpr int kNoDevice = 0;
inline constexpr int kBeeper = 1;
inline constexpr int kCovox = 2;
inline constexpr int kSoundBlaster = 4;

// Until DetectSpeechDriver has found a driver, every call does nothing.
class DriverClient {
 public:
  static constexpr std::size_t kMaxPieceLength = 254;

  explicit DriverClient(platform::SpeechDriver& driver) : driver_(driver) {}

  // Selects `device`, or with kNoDevice keeps the driver's own. Gives the device in use: kNoDevice
  // when there is no driver, kBeeper when the driver names none that we know.
  int DetectSpeechDriver(int device = kNoDevice);
  bool Found() const { return found_; }

  // Sends the first `max_length` characters and a closing ",", and returns when they have been
  // heard or cut. A key that cuts them stays in the keyboard buffer.
  platform::SpeechEnd DriverSpeak(std::string_view text, std::size_t max_length = kMaxPieceLength);

  // 0 to 3.
  void SelectVoice(int voice);
  // Larger is slower.
  void SetTempo(int tempo);
  void SetSpeechDevice(int device);

  // Whether DriverSpeak reports kStopKey when Esc or Space cuts it.
  void SetStopKeys(bool on);
  std::optional<platform::KeyPress> GetStopKey() const;

 private:
  platform::SpeechDriver& driver_;
  bool found_ = false;
};

}  // namespace speech
