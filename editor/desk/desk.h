// Switching between the windows, and keeping each file's place and settings in its slot.
#pragma once

#include <optional>

#include "editor/desk/documents.h"
#include "editor/desk/options.h"
#include "editor/desk/settings.h"
#include "editor/desk/text_window.h"

namespace editor {

class Desk {
 public:
  Desk(Console& console, platform::Files& files, TextWindows& windows, Documents& documents,
       Settings& settings, ParamFile& params, FileName param_file)
      : console_(console),
        files_(files),
        windows_(windows),
        documents_(documents),
        settings_(settings),
        params_(params),
        param_file_(std::move(param_file)) {}

  // With the files of the command line, or else with those of the last run.
  void LoadWindows(const Options& options);
  // 0 is the pocket; 2 to 9 are the slots of window 2.
  void SwitchTo(int number);

  // Puts both windows' states into their slots; window 1's position only when asked.
  void StoreStates(bool with_first_position);
  void WriteParamFile();

 private:
  void StoreState(int slot, const TextWindow& window, bool with_position);
  void LoadSlot(TextWindow& window, int slot, bool announce_copies = true);
  void ChangeSlot(int slot);
  void FollowCursorOrder(TextWindow& target);
  void Enter(int number);

  Console& console_;
  platform::Files& files_;
  TextWindows& windows_;
  Documents& documents_;
  Settings& settings_;
  ParamFile& params_;
  const FileName param_file_;
};

}  // namespace editor
