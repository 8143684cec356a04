// The talking file chooser: a list of directories beside a list of files.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/files/param_file.h"
#include "editor/ui/console.h"
#include "editor/ui/help_window.h"
#include "platform/api/files.h"

namespace editor {

class Browser {
 public:
  enum class List { kDirectories, kFiles };

  struct Choice {
    bool is_file;      // Otherwise the user left with Esc.
    std::string path;  // In full; a directory ends in "\".
  };

  // Is given the full paths of the marked files whenever their list is left.
  using Collector = std::function<void(const std::vector<std::string>&)>;

  // `params` has the histories, and the place where the browser was last left.
  Browser(Console& console, HelpWindow& help, platform::Files& files, ParamFile& params);

  // Starts in `first`, unless only the other list has entries. The current directory is the same
  // afterwards. `file_name` is offered to a user who would rather type one.
  Choice BrowseFiles(List first, std::string_view file_name, const Collector& collect = {});

  // Both make the next BrowseFiles start there.
  void StartAtFile(std::string_view path);
  void StartInCurrentDirectory(List list);

  // Tells whether the user ended it with Enter.
  bool AskMask(const Prompt& prompt);
  const std::string& Mask() const { return mask_; }

 private:
  class Visit;

  Console& console_;
  HelpWindow& help_;
  platform::Files& files_;
  ParamFile& params_;
  const std::string start_directory_;
  std::string mask_;
};

enum class DriveAnswer { kChanged, kRefused, kGivenUpAfterFailure };

// Asks until the user names a drive or directory that can be made the current one, or gives up.
DriveAnswer AskDrive(Console& console, platform::Files& files, Prompt prompt, std::string value,
                     std::string& history);

}  // namespace editor
