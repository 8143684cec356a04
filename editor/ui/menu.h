// The menus: one linear page with every command, and a tree of pages by topic.
#pragma once

#include <string>
#include <vector>

#include "editor/files/menu_archive.h"
#include "editor/ui/console.h"

namespace editor {

class Menu {
 public:
  // `marks` keeps the marks of the linear page, two characters for each item.
  Menu(Console& console, MenuArchive archive, std::string& marks)
      : console_(console), archive_(std::move(archive)), marks_(marks) {}

  // Both give the code of the chosen command, or 0. The tree opens on the page where it was left.
  int RunLinear();
  int RunTree();

 private:
  struct Choice {
    Key key;
    int code;
  };

  int RunMenu();
  Choice ShowPage(int page);
  void RestoreMarks(LineStore& items) const;
  void KeepMarks(const LineStore& items);

  Console& console_;
  MenuArchive archive_;
  std::string& marks_;
  std::vector<int> pages_;
};

}  // namespace editor
