// Short spoken answers about where the user is and how things stand. None changes anything.
#pragma once

#include "viewer/document/memory_gauge.h"
#include "viewer/windows/window_slots.h"

namespace viewer {

class StatusReports {
 public:
  StatusReports(Voice& voice, const WindowSlots& slots, const platform::Clock& clock,
                const MemoryGauge& memory, const ViewerSettings& settings)
      : voice_(voice), slots_(slots), clock_(clock), memory_(memory), settings_(settings) {}

  void SayLine(DocWindow& window);
  void SayColumn(DocWindow& window);
  void SayPercent(DocWindow& window);
  void SayLineCount(DocWindow& window);

  // These are silent for a text.
  void SayFieldNumber(DocWindow& window);
  void SayFieldName(DocWindow& window);
  void SayFieldType(DocWindow& window);
  void SayFieldWidth(DocWindow& window);

  void SayWindow();
  void SayCurrentCodePage();
  void SayFreeMemory();
  void SayVersion();
  void SayTime();
  void SayDate();

 private:
  Voice& voice_;
  const WindowSlots& slots_;
  const platform::Clock& clock_;
  const MemoryGauge& memory_;
  const ViewerSettings& settings_;
};

}  // namespace viewer
