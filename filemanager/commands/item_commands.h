// Making, renaming and deleting files and subdirectories.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "filemanager/commands/outcome.h"
#include "filemanager/panels/panels.h"

namespace filemanager {

class ItemCommands {
 public:
  ItemCommands(const Console& console, platform::Files& files, ManagerState& state,
               const Panels& panels, MarkList& marks)
      : console_(console), files_(files), state_(state), panels_(panels), marks_(marks) {}

  Outcome MakeDirectory();
  // These two act on the cursor line of the active panel.
  Outcome Rename();
  Outcome Delete();
  Outcome DeleteMarked();

 private:
  Outcome RenameDirectory(const std::string& name);
  Outcome RenameFile();
  std::string AskNewName(std::string prompt);
  Outcome DeleteDirectory(const std::string& name);
  Outcome DeleteFile();
  bool ConfirmDeletion(std::string_view title, std::string_view item);
  // Counts the marks that are there.
  bool ConfirmDeletionOfMarked(const std::vector<std::string>& marks);
  Outcome Deleted();
  Outcome RefuseLine();
  platform::DosError EraseFile(std::string_view path);
  // A name that is not 8.3 shows in the panel under an alias.
  std::string ShownName(const std::string& name);

  Console console_;
  platform::Files& files_;
  ManagerState& state_;
  const Panels& panels_;
  MarkList& marks_;
};

}  // namespace filemanager
