// The menu bar and its pull-down menus. It remembers where the user was in each.
#pragma once

#include <vector>

#include "viewer/app/menus.h"
#include "viewer/ui/menu_line.h"

namespace viewer {

class MenuBar {
 public:
  MenuBar(const WidgetKit& kit, const MemoryGauge& memory);

  // Until a command has run or the user leaves. Gives how often the end is to be signalled.
  int Run(const CommandGroups& groups);

 private:
  // Runs the current pull-down and, on Enter, its command; gives the key that ended the pull-down.
  Key PullDown(const CommandGroups& groups);
  Key RunItem(const MenuItem& item, const CommandGroups& groups);

  const WidgetKit& kit_;
  const MemoryGauge& memory_;
  MenuLine titles_;
  int last_menu_ = 0;
  std::vector<int> last_items_;
};

}  // namespace viewer
