/*
 * Lets the user pick one line of a menu and reports it through the caller's variable, which Esc
 * leaves unchanged. Choose checks the memory, builds a list from the menu and leaves the keys to
 * RunKeys, which returns only on Enter or Esc. One window serves all menus and keeps its scroll
 * position between them.
 */
#include "filemanager/dialogs/menu_window.h"

#include <algorithm>

#include "base/code_page.h"
#include "filemanager/dialogs/questions.h"

namespace filemanager {

MenuWindow::MenuWindow(const Console& console, HelpWindow& help, int free_memory)
    : console_(console),
      help_(help),
      free_memory_(free_memory),
      window_(PlainWindow(/*left=*/25, /*width=*/30, /*height=*/2)) {}

bool MenuWindow::HasRoomFor(Capacity capacity) {
  // Equal amounts are refused; the free memory must be greater than the need.
  if (free_memory_ > capacity.Bytes()) return true;
  MessageWindow(console_, "Нет памяти"_cp);
  return false;
}

bool MenuWindow::Choose(const Menu& menu, int& line) {
  if (!HasRoomFor(menu.capacity)) return false;
  LineBuffer items(ListMode::kChoice, menu.items);
  // The menu needs at least one line, as clamp requires a lower bound no greater than the upper.
  // With 5 lines, 0 opens on 1 and 9 on 5.
  items.CursorLine = std::clamp(line, 1, items.LineCount());
  if (RunKeys(menu, items) == Key::kEsc) {
    console_.voice.SayMessage("Вы+ход!"_cp);
    return false;
  }
  line = items.CursorLine;
  return true;
}

// The menu's height may not exceed its number of lines, or TopLine would fall below 1. Ten lines
// at height 4 allow 7 at most.
Key MenuWindow::RunKeys(const Menu& menu, LineBuffer& items) {
  window_.Title = menu.title;
  window_.Height = menu.height;
  // The other menu may have left the window scrolled beyond the end of this one.
  window_.TopLine = std::min(window_.TopLine, items.LineCount() - menu.height + 1);
  const windows::ScopedWindow open(console_.windows, window_);
  ListView view(console_, items, window_);
  view.Show();
  console_.voice.SayMessage(items.CursorText());
  while (true) {
    const Key key = view.WaitForKey();
    if (key == Key::kEnter || key == Key::kEsc) return key;
    if (key == Key::kF1) ShowHelp(menu);
    view.ListViewKeys(key);
  }
}

void MenuWindow::ShowHelp(const Menu& menu) {
  LineBuffer text(ListMode::kText, menu.help);
  text.AddBufferLine("Здесь действуют все клавиши для движения по тексту, "_cp);
  text.AddBufferLine("а также поиск по префиксу "_cp);
  text.AddBufferLine("     ");
  help_.ShowMenuHelp(std::move(text));
}

}  // namespace filemanager
