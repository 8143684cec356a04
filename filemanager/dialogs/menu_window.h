// The window in which one line of a menu is chosen.
#pragma once

#include <string_view>
#include <vector>

#include "filemanager/dialogs/help_window.h"
#include "filemanager/lists/console.h"
#include "filemanager/lists/list_view.h"

namespace filemanager {

struct Menu {
  std::string_view title;
  int height = 0;
  Capacity capacity;
  std::vector<std::string_view> items;
  // What F1 tells, before the keys that all menus share.
  std::vector<std::string_view> help;
};

class MenuWindow {
 public:
  MenuWindow(const Console& console, HelpWindow& help, int free_memory);

  // Opens on `line`, which Enter sets to the line chosen. False after Esc, and without memory.
  bool Choose(const Menu& menu, int& line);
  // Whether the lines of a menu or a dialog fit into the memory. The user is told if they do not.
  bool HasRoomFor(Capacity capacity);

 private:
  Key RunKeys(const Menu& menu, LineBuffer& items);
  void ShowHelp(const Menu& menu);

  Console console_;
  HelpWindow& help_;
  int free_memory_;
  ListWindow window_;
};

}  // namespace filemanager
