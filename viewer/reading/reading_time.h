// Tells how long it will take to hear a part of the document.
#pragma once

#include <string>

#include "viewer/document/doc_window.h"
#include "viewer/reading/alarm_clock.h"

namespace viewer {

class ReadingTime {
 public:
  ReadingTime(const Ui& ui, AlarmClock& alarms, const ViewerSettings& settings)
      : ui_(ui), alarms_(alarms), settings_(settings) {}

  // "01:05:02".
  std::string EstimateReadingTime(const DocWindow& window, LineNumber first, LineNumber last);

  // The time stays on the window's frame until the next key, which is left for the command loop.
  void SayRemainingTime(DocWindow& window);
  void SayBlockTime(DocWindow& window);
  // From the menu the time stands beside the menu's item, and the key is dropped.
  void SayBlockTimeInMenu(DocWindow& window);

 private:
  void TellBlockTime(const DocWindow& window, Position corner);
  void Tell(const std::string& time, Position corner);

  Ui ui_;
  AlarmClock& alarms_;
  const ViewerSettings& settings_;
};

}  // namespace viewer
