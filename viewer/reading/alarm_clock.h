// The hourly signal and the user's alarms. They sound only when a loop gives them the chance.
#pragma once

#include <string>

#include "viewer/ui/ui.h"

namespace viewer {

class AlarmClock {
 public:
  AlarmClock(const Ui& ui, platform::Clock& clock, ViewerSettings& settings)
      : ui_(ui), clock_(clock), settings_(settings) {}

  // Returns at once unless something is due. Keys pressed while it sounds are dropped.
  void Check();
  // Keeps the time until there is a key or a click, which is left for the caller.
  void AwaitUser();

 private:
  void HourlySignal();
  void CheckAlarms();
  void Ring(const AlarmRecord& alarm);

  Ui ui_;
  platform::Clock& clock_;
  ViewerSettings& settings_;
  std::string latched_minute_;  // An alarm has rung in it, and no other will.
};

}  // namespace viewer
