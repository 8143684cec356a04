// The current directory as two lists side by side: its subdirectories and its files. One of them
// is active. Their cursors are kept in the ManagerState, and their marks are a view of the
// MarkList; both are put back at every reading.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "filemanager/lists/console.h"
#include "filemanager/lists/list_view.h"
#include "filemanager/panels/directory_scan.h"
#include "filemanager/state/manager_state.h"
#include "filemanager/state/mark_list.h"
#include "platform/api/files.h"

namespace filemanager {

// Says why a search of a directory ended before its last name. Says nothing when it did not.
void SaySearchTrouble(speech::Engine& voice, platform::DosError error);

class Panels {
 public:
  Panels(const Console& console, platform::Files& files, ManagerState& state, MarkList& marks);

  // Reads the current directory, shows it, and announces it if StateCode asks for that. False when
  // the panels do not fit into `free_memory` bytes.
  bool Read(int free_memory);

  ListView ActiveView();
  // Copies the cursors into the state, after a key has moved one.
  void NoteCursors();

  LineBuffer& Active() { return state_.DirsActive ? dirs_ : listing_; }
  const LineBuffer& FilesPanel() const { return listing_; }
  int FileCount() const { return listing_.LineCount() - 1; }
  int SubdirectoryCount() const { return subdirectory_count_; }
  // Why the last reading may have missed names.
  platform::DosError ScanError() const { return scan_error_; }
  // The name under the cursor of the subdirectory panel, if it is a subdirectory's.
  std::optional<std::string> Subdirectory() const;

  // The mark of a line of the active panel; nothing for a line that names no item. The mask counts
  // as one: it stands for the files that it matches.
  std::optional<std::string> PathOf(int line) { return PathOf(Active(), line); }
  // Marks the lines that are in the list, in both panels.
  void RestorePanelMarks();
  void ClearPanelMarks();

 private:
  bool HasRoom(int free_memory);
  bool Fill(int sort_memory);
  void AdoptMarks(const std::vector<platform::ListedName>& found);
  std::string ShownSubdirectory(std::string_view name) const;
  void PlaceCursors();
  void Announce();
  std::optional<std::string> PathOf(const LineBuffer& panel, int line) const;
  ListView View(LineBuffer& panel);

  Console console_;
  platform::Files& files_;
  ManagerState& state_;
  MarkList& marks_;

  LineBuffer dirs_{ListMode::kChoice};
  int subdirectory_count_ = 0;
  platform::DosError scan_error_ = platform::DosError::kNone;
  LineBuffer listing_{ListMode::kChoice};
  ListWindow dirs_window_;
  ListWindow files_window_;
};

}  // namespace filemanager
