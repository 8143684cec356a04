// Waits for the user's keys and clicks and runs their commands, until the user leaves.
#pragma once

#include <span>

#include "viewer/app/key_tables.h"
#include "viewer/app/menu_bar.h"

namespace viewer {

class CommandLoop {
 public:
  CommandLoop(const WidgetKit& kit, const CommandGroups& groups, const MemoryGauge& memory,
              WindowPainter& painter, AlarmClock& alarms, LineDecoder& decoder,
              const ViewerSettings& settings)
      : ui_(kit),
        groups_(groups),
        painter_(painter),
        alarms_(alarms),
        decoder_(decoder),
        settings_(settings),
        menu_bar_(kit, memory) {}

  void Run(bool start_reading);

  // The commands that lead to other commands, or to the end.
  void BlockPrefix(DocWindow& window);
  void OpenMenuBar();
  void Leave();

 private:
  void HandleNextInput();
  void HandleKey(std::span<const KeyBinding> table, const KeyEvent& event);
  void HandleClick(platform::MouseButtons button);
  bool ScrollWhileBothHeld(platform::MouseButtons first);
  void Execute(const Command& command);
  void SignalEnd();

  Ui ui_;
  const CommandGroups& groups_;
  WindowPainter& painter_;
  AlarmClock& alarms_;
  LineDecoder& decoder_;
  const ViewerSettings& settings_;
  MenuBar menu_bar_;
  bool leaving_ = false;
};

}  // namespace viewer
