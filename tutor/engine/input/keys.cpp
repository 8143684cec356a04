/*
 * Reads and awaits keys, with one kept-back key served ahead of the keyboard.
 */
#include "tutor/engine/input/keys.h"

#include <utility>

namespace tutor {

Key Keys::ReadKeyCode() {
  return kept_back_key_ ? *std::exchange(kept_back_key_, std::nullopt) : ReadFreshKey();
}

void Keys::WaitSecondsOrKey(int seconds) {
  if (KeyPending() || seconds <= 0) return;
  if (driver_.Loaded()) {
    driver_.Pause(timer_.SpanOf(seconds));
  } else {
    AwaitKey(seconds);
  }
}

bool Keys::AwaitKey(std::optional<int> seconds) {
  std::optional<platform::Instant> deadline;
  // The deadline is set once, so input that leaves no key pending does not lengthen the wait.
  if (seconds) deadline = timer_.DeadlineIn(*seconds);
  while (!KeyPending()) {
    if (!keyboard_.WaitForInput(deadline)) return false;
  }
  return true;
}

}  // namespace tutor
