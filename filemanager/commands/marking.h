// Keeps the mark list in step with the marks that the user sets in the panels, and tells of it.
#pragma once

#include "filemanager/panels/panels.h"

namespace filemanager {

class Marking {
 public:
  Marking(const Console& console, platform::Files& files, Panels& panels, MarkList& marks)
      : console_(console), files_(files), panels_(panels), marks_(marks) {}

  // These two follow Ins and Shift-Ins, which have changed the marks of the active panel.
  void SyncCursorLine();
  void SyncPanel();

  void ClearAll();
  // Adds the marks that the last operation used up.
  void RestoreUsed();
  // Both count only what is there, and tell how many marks have gone.
  void SayMarkCount();
  void SayMarkedSize();

 private:
  void MarkPanel();
  void UnmarkPanel();
  // Speaks the new count, or that the list is full.
  void Report(MarkList::Addition addition);
  std::vector<std::string> PanelPaths();
  std::vector<std::string> PresentPaths(const std::vector<std::string>& paths);
  void SayGoneCount(std::size_t gone);

  Console console_;
  platform::Files& files_;
  Panels& panels_;
  MarkList& marks_;
};

}  // namespace filemanager
