// The screen that the viewer found at its start. It waits in RQ.SCR, and is put back at the end.
#pragma once

#include "platform/api/files.h"
#include "viewer/ui/display.h"

namespace viewer {

// Failures are ignored: the screen then stays as the viewer leaves it.
class CallerScreen {
 public:
  CallerScreen(Display& display, platform::Files& files) : display_(display), files_(files) {}

  void SaveScreenCopy();
  void RestoreScreenCopy();

 private:
  Display& display_;
  platform::Files& files_;
  Position cursor_;
};

}  // namespace viewer
