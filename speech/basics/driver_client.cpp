/*
 * Passes requests on to the speech driver, guarded by found_, which DetectSpeechDriver sets and
 * which therefore has to run first.
 */
#include "speech/basics/driver_client.h"

#include <string>

#include "platform/api/layouts.h"

namespace speech {

int DriverClient::DetectSpeechDriver(int device) {
  found_ = driver_.Loaded();
  if (!found_) return kNoDevice;
  if (device != kNoDevice) {
    // Works only because found_ is already set above.
    SetSpeechDevice(device);
    return device;
  }
  const int own = driver_.Device();
  return own >= kBeeper && own <= kSoundBlaster ? own : kBeeper;
}

platform::SpeechEnd DriverClient::DriverSpeak(std::string_view text, std::size_t max_length) {
  if (!found_) return platform::SpeechEnd::kOver;
  // The comma comes on top of max_length, so the default 254 sends at most 255 characters.
  return driver_.Speak(std::string(text.substr(0, max_length)) + ',');
}

void DriverClient::SelectVoice(int voice) {
  if (found_) driver_.SelectVoice(voice);
}

void DriverClient::SetTempo(int tempo) {
  if (found_) driver_.SetTempo(tempo);
}

void DriverClient::SetSpeechDevice(int device) {
  if (found_) driver_.SetDevice(device);
}

void DriverClient::SetStopKeys(bool on) {
  // Any other driver version is left as it is, even when the keys are to be switched off.
  if (!found_ || driver_.Version() != platform::kDriverVersion) return;
  std::vector<std::uint8_t> scans;
  // Switching off sends an empty list.
  if (on) scans = {platform::place::kEsc.scan, platform::place::kSpace.scan};
  driver_.SetStopKeys(scans);
}

std::optional<platform::KeyPress> DriverClient::GetStopKey() const {
  return found_ ? driver_.StopKey() : std::nullopt;
}

}  // namespace speech
