// The manager's command keys, and the menu that offers some of them by name.
#pragma once

#include "filemanager/commands/item_commands.h"
#include "filemanager/commands/launcher.h"
#include "filemanager/commands/marking.h"
#include "filemanager/commands/navigation.h"
#include "filemanager/commands/outcome.h"
#include "filemanager/commands/reports.h"
#include "filemanager/commands/transfers.h"
#include "filemanager/dialogs/menu_window.h"
#include "speech/phrases.h"

namespace filemanager {

class Commands {
 public:
  Commands(const platform::Services& machine, const Console& console, HelpWindow& help,
           ManagerState& state, Panels& panels, MarkList& marks);

  // Does nothing for a key that is no command.
  Outcome ManagerCommand(Key key);

 private:
  Outcome Act(Key key);
  void Tell(Key key);
  Outcome RunMenu();

  Console console_;
  ManagerState& state_;
  const MarkList& marks_;
  MenuWindow menus_;
  Navigation navigation_;
  Launcher launcher_;
  ItemCommands items_;
  Transfers transfers_;
  Marking marking_;
  Reports reports_;
  speech::SystemFacts facts_;
};

}  // namespace filemanager
