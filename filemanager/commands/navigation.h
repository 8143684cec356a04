// The commands that change what the panels show: the directory, the drive and the mask.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "filemanager/commands/outcome.h"
#include "filemanager/dialogs/menu_window.h"
#include "filemanager/panels/panels.h"

namespace filemanager {

// What is said of a drive that answers with this error; nothing when it is worth trying to enter.
std::optional<std::string> DriveTroubleWords(platform::DosError error, std::string_view directory);

class Navigation {
 public:
  Navigation(const Console& console, MenuWindow& menus, platform::Files& files, ManagerState& state,
             Panels& panels)
      : console_(console), menus_(menus), files_(files), state_(state), panels_(panels) {}

  // A subdirectory leads down, the header above them up, and the mask to its dialog.
  Outcome FollowCursorLine();
  // To the parent, or with Shift held to the root.
  Outcome GoUp();
  Outcome AskDirectory();
  Outcome ChangeDrive(char drive);
  Outcome AskPanelMask();

 private:
  // Goes to the directory that holds `directory`, with the cursor on it.
  Outcome GoToParent(std::string_view directory);
  // Asks for the next reading to begin at the top and to be announced.
  Outcome Arrive(int announcement);
  void SayDriveNotEntered(char drive, platform::DosError error);
  void Follow(std::string_view path, std::string_view failure_message);

  Console console_;
  MenuWindow& menus_;
  platform::Files& files_;
  ManagerState& state_;
  Panels& panels_;
};

}  // namespace filemanager
