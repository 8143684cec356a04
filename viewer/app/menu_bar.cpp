/*
 * Moves between the title line and the pull-downs, led by the key that closed the last list:
 * Backspace goes back to the titles, Left and Right open the neighbour, and another key ends it.
 * PullDown shows the menu that last_menu_ names and runs the chosen item. The number that Run
 * returns tells CommandLoop how many signals to play.
 */
#include "viewer/app/menu_bar.h"

#include "viewer/dialogs/room_check.h"
#include "viewer/ui/list_box.h"

namespace viewer {
namespace {

constexpr int kBarMemory = 169;

std::vector<std::string_view> Titles() {
  std::vector<std::string_view> titles;
  for (const Menu& menu : Menus()) titles.push_back(menu.title);
  return titles;
}

}  // namespace

MenuBar::MenuBar(const WidgetKit& kit, const MemoryGauge& memory)
    : kit_(kit),
      memory_(memory),
      titles_(kit, Titles(), /*cyclic=*/true),
      last_items_(Menus().size()) {}

int MenuBar::Run(const CommandGroups& groups) {
  if (!HasRoom(kit_, memory_, kBarMemory)) return 0;
  const ScreenCopy behind = kit_.display.Copy();
  const int count = static_cast<int>(Menus().size());
  int menu = last_menu_;
  // Starts as if the user had come back from a pull-down, so that the titles are run first.
  Key key = Key::kBackspace;
  while (key == Key::kBackspace || key == Key::kLeft || key == Key::kRight) {
    kit_.display.PutBack(behind);
    if (key == Key::kBackspace) {
      if (titles_.Run(menu, {HelpTopic::kMenuBar, {Key::kDown}}) == Key::kEsc) return 1;
    } else {
      // Adding count - 1 steps back without going below zero: from menu 0 of 8, Left gives 7.
      menu = (menu + (key == Key::kRight ? 1 : count - 1)) % count;
      kit_.voice.Say(Menus()[menu].spoken_title);
    }
    titles_.DrawInactive();
    // Must be set before PullDown, which takes its menu from here.
    last_menu_ = menu;
    key = PullDown(groups);
  }
  // A command that the user has refused is told by a second signal.
  return key == Key::kEnter && kit_.input.LastReadWasEsc() ? 2 : 1;
}

Key MenuBar::PullDown(const CommandGroups& groups) {
  const Menu& menu = Menus()[last_menu_];
  if (!HasRoom(kit_, memory_, menu.memory)) return Key::kNone;
  std::vector<std::string> texts;
  for (const MenuItem& item : menu.items) texts.emplace_back(item.text);
  ListBox list(kit_, texts);
  list.SetRect(menu.rect);
  list.Select(last_items_[last_menu_]);
  // Backspace in a list that an item has opened leads back here.
  for (const ScreenCopy behind = kit_.display.Copy();; kit_.display.PutBack(behind)) {
    const Key key = list.Run({menu.help, {Key::kLeft, Key::kRight, Key::kBackspace}}).key;
    // So that nobody finds the purge under the cursor who has only passed over it.
    if (key == Key::kEnter || menu.help != HelpTopic::kBookmarkMenu) {
      last_items_[last_menu_] = list.Current();
    }
    // Any key but Enter goes straight to Run. After Enter the list comes again only when the
    // command gives back Backspace.
    if (key != Key::kEnter || RunItem(menu.items[list.Current()], groups) != Key::kBackspace) {
      return key;
    }
  }
}

Key MenuBar::RunItem(const MenuItem& item, const CommandGroups& groups) {
  if (!item.command.CanRun(groups)) return Key::kNone;
  if (!item.announcement.empty()) kit_.voice.Say(item.announcement);
  return item.command.run(groups);
}

}  // namespace viewer
