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
  std::vector<std::string_view> items;
  // What F1 tells, before the keys that all menus share.
  std::vector<std::string_view> help;
};

class MenuWindow {
 public:
  MenuWindow(const Console& console, HelpWindow& help);

  // Opens on `line`, which Enter sets to the line chosen. False after Esc.
  bool Choose(const Menu& menu, int& line);

 private:
  Key RunKeys(const Menu& menu, LineBuffer& items);
  void ShowHelp(const Menu& menu);

  Console console_;
  HelpWindow& help_;
  ListWindow window_;
};

}  // namespace filemanager
