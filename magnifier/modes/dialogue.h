// How the menu, the modes and the review deal with the user while the application is held.
#pragma once

#include "magnifier/display.h"
#include "magnifier/keys/key_filter.h"
#include "platform/api/services.h"

namespace magnifier {

class Dialogue {
 public:
  Dialogue(const platform::Services& machine, KeyFilter& keys, Display& display)
      : residence_(machine.residence),
        clock_(machine.clock),
        sound_(machine.sound),
        keys_(keys),
        display_(display) {}

  void Show(const Overlay& overlay) { display_.Show(overlay); }
  // The answer to a key that has no use.
  void Click() { sound_.Play({.hertz = 1000, .duration = platform::Duration(16)}); }

  bool KeyWaiting() const { return keys_.KeyWaiting(); }
  void ClearKeyQueue() { keys_.ClearKeyQueue(); }
  Scan WaitKey() {
    while (!KeyWaiting()) residence_.WaitForInput(std::nullopt);
    return keys_.TakeKey();
  }
  Scan ShowAndWaitKey(const Overlay& overlay) {
    Show(overlay);
    return WaitKey();
  }
  // Ends early when a key is waiting; gives the time that has passed.
  platform::Duration Wait(platform::Duration duration) {
    const platform::Instant start = clock_.Now();
    while (!KeyWaiting() && clock_.Now() < start + duration)
      residence_.WaitForInput(start + duration);
    return clock_.Now() - start;
  }

 private:
  platform::Residence& residence_;
  const platform::Clock& clock_;
  platform::Sound& sound_;
  KeyFilter& keys_;
  Display& display_;
};

}  // namespace magnifier
