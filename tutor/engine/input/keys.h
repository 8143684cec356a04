// The keyboard as the tutor reads it. A key that a lecture had no use for is kept back for whoever
// reads next, so a pupil may answer before the tutor has finished speaking.
#pragma once

#include <optional>

#include "platform/api/keyboard.h"
#include "platform/api/speech_driver.h"
#include "tutor/engine/input/timer.h"

namespace tutor {

using platform::Key;

class Keys {
 public:
  Keys(platform::Keyboard& keyboard, platform::SpeechDriver& driver, const Timer& timer)
      : keyboard_(keyboard), driver_(driver), timer_(timer) {}

  // The kept-back key, or else the next of the keyboard.
  Key ReadKeyCode();
  void KeepBack(Key key) { kept_back_key_ = key; }
  bool HasKeptBackKey() const { return kept_back_key_.has_value(); }
  void DropKeptBackKey() { kept_back_key_.reset(); }

  // The rest know only the keyboard, not the kept-back key.
  Key ReadFreshKey() { return keyboard_.WaitForKey().Meaning(); }
  bool KeyPending() const { return keyboard_.KeyWaiting(); }
  void FlushKeyboard() { keyboard_.FlushKeys(); }

  // A pause in what the tutor says, which a key cuts short. The key stays unread.
  void WaitSecondsOrKey(int seconds);
  // The pupil's turn: whether a key came in time. It stays unread.
  bool AwaitKey(std::optional<int> seconds = std::nullopt);

 private:
  platform::Keyboard& keyboard_;
  platform::SpeechDriver& driver_;
  const Timer& timer_;
  std::optional<Key> kept_back_key_;
};

}  // namespace tutor
