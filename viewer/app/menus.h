// What the menu bar offers.
#pragma once

#include <span>
#include <string_view>

#include "viewer/app/command.h"

namespace viewer {

struct MenuItem {
  std::string_view text;
  Command command;
  std::string_view announcement;
};

struct Menu {
  std::string_view title;
  std::string_view spoken_title;
  HelpTopic help;
  Rect rect;
  int memory;  // What it needs of the memory of the kind Low.
  std::span<const MenuItem> items;
};

std::span<const Menu> Menus();

}  // namespace viewer
