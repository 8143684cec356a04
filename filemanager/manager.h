// One run of the file manager: from where the user was, through the panels, to one action.
#pragma once

#include <optional>

#include "filemanager/commands/commands.h"
#include "filemanager/dialogs/help_window.h"
#include "filemanager/panels/panels.h"
#include "filemanager/state/manager_state.h"
#include "filemanager/state/mark_list.h"
#include "platform/api/services.h"

namespace filemanager {

class Manager {
 public:
  // Puts back the state and the marks of the last run.
  Manager(const platform::Services& machine, const Console& console);

  // Returns when the user has chosen an action and its batch file is written. Nothing when the
  // manager cannot go on.
  std::optional<ExitRequest> BrowseDirectories();
  // Saves the state and the marks for the next run. The action goes ahead even if that fails.
  void Suspend(ExitCode code);

 private:
  void ReturnToSavedDirectory();
  void LoadMarks();
  Outcome PanelLoop();
  void EnterPanel();
  Outcome Handle(Key key);
  Outcome Leave();
  Outcome RunSelectedFile();
  Outcome SwitchPanels();
  Outcome ShowHelp(int line);

  Console console_;
  platform::Files& files_;
  int free_memory_;
  ManagerState state_;
  MarkList marks_;
  Panels panels_;
  HelpWindow help_;
  Commands commands_;
  // The user has opened a file or is leaving, so there is no way back to the panels.
  bool final_choice_ = false;
};

}  // namespace filemanager
