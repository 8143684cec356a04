// Bringing the marked items into the current directory: as they are, into an archive, or out of
// one. The batch file does the work.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "filemanager/batch/action_batches.h"
#include "filemanager/commands/outcome.h"
#include "filemanager/dialogs/menu_window.h"
#include "filemanager/state/manager_state.h"
#include "filemanager/state/mark_list.h"

namespace filemanager {

class Transfers {
 public:
  Transfers(const Console& console, MenuWindow& menus, platform::Files& files, ManagerState& state,
            const MarkList& marks)
      : console_(console), menus_(menus), files_(files), state_(state), marks_(marks) {}

  Outcome TransferMarked(Transfer transfer);
  Outcome Pack(Transfer transfer);
  Outcome Unpack();

 private:
  bool MakeTarget(const std::string& path);
  std::optional<std::string> SubdirectoryFor(std::string_view archive);
  std::optional<Packing> AskArchive(Transfer transfer);
  bool OfferCursorFile(Transfer transfer);
  // The archiver's option; nothing after Esc.
  std::optional<std::string> VolumeSizeMenu();
  platform::DosError WriteArchiverLists(const std::vector<std::string>& items);
  std::vector<std::string> PresentMarks();

  Console console_;
  MenuWindow& menus_;
  platform::Files& files_;
  ManagerState& state_;
  const MarkList& marks_;
};

}  // namespace filemanager
