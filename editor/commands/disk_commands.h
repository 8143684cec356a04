// The commands about drives, directories and files that are not in a window.
#pragma once

#include <string>
#include <vector>

#include "editor/desk/documents.h"
#include "editor/desk/text_window.h"
#include "editor/files/param_file.h"
#include "editor/ui/browser.h"
#include "editor/ui/console.h"

namespace editor {

// Tells whether the user ended it with Enter.
bool AskMask(Console& console, Browser& browser);
// The file that a line of a list of files names.
FileName ListedFile(const platform::Files& files, const TextWindow& list, int line);

class DiskCommands {
 public:
  DiskCommands(Console& console, platform::Files& files, TextWindows& windows, Documents& documents,
               Browser& browser, Histories& histories)
      : console_(console),
        files_(files),
        windows_(windows),
        documents_(documents),
        browser_(browser),
        histories_(histories) {}

  // One file that the user chooses, or all those of the list in the window.
  void DeleteFiles();
  void ListFilesInPocket();
  void ChooseDrive();
  void ChooseDirectory();
  void ChooseMask() { AskMask(console_, browser_); }
  void SayFreeSpace();

 private:
  void DeleteListedFiles(const TextWindow& list);
  bool EraseTextFile(const FileName& name);
  void AddMarkedToPocket(const std::vector<std::string>& paths);
  void SayDirectory();

  Console& console_;
  platform::Files& files_;
  TextWindows& windows_;
  Documents& documents_;
  Browser& browser_;
  Histories& histories_;
};

}  // namespace editor
