/*
 * Runs a menu as a stack of page numbers, with the page on the screen at the top of pages_.
 * ShowPage waits for a choice, Esc or Alt-X, and RunMenu then opens a page, goes back or returns a
 * code. A chosen command leaves the stack as it is, which is how RunTree finds its page again. The
 * marks of the linear page outlive a run in the caller's string.
 */
#include "editor/ui/menu.h"

#include <algorithm>

#include "editor/ui/cursor_keys.h"

namespace editor {
namespace {

constexpr int kLinearPage = 30;
constexpr int kTopPage = 1;
constexpr std::size_t kDeepestStack = 15;
// Added to a marked column, so that it never becomes a control character of t.par.
constexpr int kMarkOffset = ' ';

struct SubPage {
  int key;  // The code of the item that opens it.
  int page;
};
constexpr SubPage kSubPages[] = {{1, 3},  {4, 2},  {7, 4},  {10, 9}, {13, 8},
                                 {16, 5}, {19, 7}, {22, 6}, {25, 20}};

}  // namespace

int Menu::RunLinear() {
  pages_ = {kLinearPage};
  return RunMenu();
}

int Menu::RunTree() {
  // The linear menu may have left its own page on the stack, and that is no place in the tree.
  if (pages_.empty() || pages_.back() == kLinearPage) pages_ = {kTopPage};
  return RunMenu();
}

int Menu::RunMenu() {
  while (!pages_.empty()) {
    const auto [key, code] = ShowPage(pages_.back());
    const SubPage* sub_page = platform::FindBinding(kSubPages, code);
    if (key != Key::kEnter) {
      // Esc drops one page; Alt-X drops them all, which ends the loop with 0.
      pages_.resize(key == Key::kEsc ? pages_.size() - 1 : 0);
    } else if (!sub_page) {
      return code;
    } else if (pages_.size() < kDeepestStack) {
      pages_.push_back(sub_page->page);
    } else {
      console_.tones.PlayTone({250, 70ms});
    }
  }
  return 0;
}

Menu::Choice Menu::ShowPage(int page) {
  std::vector<MenuItem> items = archive_.ReadPage(page);
  // The cursor's line is used as an index into `items`, so even an empty page needs elements.
  if (items.empty()) items.resize(2);
  Pane pane{.text = LineStore(StoreKind::kList), .frame = MenuFrame(), .WholeLineSpeech = true};
  for (const MenuItem& item : items) {
    pane.text.InsertLine(pane.text.Count() + 1, ClosedForm(item.text), item.mark);
  }
  if (page == kLinearPage) RestoreMarks(pane.text);

  const OpenPane open(console_.display, pane);
  console_.speech.SayMessage(pane.text.CursorText());
  while (true) {
    const Key key = console_.input.WaitForKey();
    const int code = items[pane.text.cursor.line - 1].code;
    // Enter on an item of code 0 chooses nothing and goes on to ListKeys.
    if (key == Key::kEsc || key == Alt('X') || (key == Key::kEnter && code != 0)) {
      if (page == kLinearPage) KeepMarks(pane.text);
      return {key, code};
    }
    CursorKeys(console_, pane).ListKeys(key);
  }
}

void Menu::RestoreMarks(LineStore& items) const {
  // Item 3 owns characters 5 and 6, and column 5 is kept as character 37.
  const auto column = [&](int at) { return std::max(CharAt(marks_, at) - kMarkOffset, 0); };
  for (int item = 1; item <= items.Count(); ++item) {
    items.SetMark(item, {column(2 * item - 1), column(2 * item)});
  }
}

void Menu::KeepMarks(const LineStore& items) {
  marks_.clear();
  for (int item = 1; item <= items.Count(); ++item) {
    const Mark mark = items.MarkOf(item);
    for (const int column : {mark.first, mark.last})
      marks_ += static_cast<char>(column + kMarkOffset);
  }
}

}  // namespace editor
