/*
 * Lets the user move along a centred row of titles by arrows, digits or the mouse until an ending
 * key comes. Run owns the loop and leaves the chosen index in the caller's variable, After works
 * out each next index, and Draw repaints the whole row.
 */
#include "viewer/ui/menu_line.h"

#include <utility>

namespace viewer {

// The titles are views, so their characters must outlive this object. columns_ gets one entry more
// than there are titles: on 80 columns, widths 6 and 8 give 0, 6, 14 and then 34, 40, 48.
MenuLine::MenuLine(const WidgetKit& kit, std::vector<std::string_view> titles, bool cyclic)
    : kit_(kit), titles_(std::move(titles)), cyclic_(cyclic), columns_{0} {
  for (const std::string_view title : titles_) {
    columns_.push_back(columns_.back() + static_cast<int>(title.size()));
  }
  const int first = (platform::kScreenColumns - columns_.back()) / 2 + 1;
  for (int& column : columns_) column += first;
}

Key MenuLine::Run(int& current, const RunKeys& keys) const {
  kit_.display.ShowCursorIfWanted();
  for (bool speak = true;;) {
    Draw(current);
    kit_.display.MoveCursor({columns_[current], 1});
    // The pointer is centred on nothing but the start of a title, and only when that title is
    // spoken; otherwise a small movement within a title would be undone each time.
    if (speak) {
      kit_.input.MovePointer({columns_[current], 1});
      kit_.voice.Say(titles_[current]);
    }
    const KeyEvent event = kit_.ReadKey(keys.help, {.clicks = Clicks::kAsKeys, .pointer = true});
    if (Ends(keys.ending, event.key)) return event.key;
    const int before = std::exchange(current, After(event, current));
    speak = !event.pointer_moved_to || current != before;
  }
}

int MenuLine::After(const KeyEvent& event, int current) const {
  const int count = static_cast<int>(titles_.size());
  if (const auto pointer = event.pointer_moved_to) {
    // The extra entry of columns_ makes this index valid for the last title too.
    if (pointer->column >= columns_[current + 1]) return std::min(current + 1, count - 1);
    if (pointer->column < columns_[current]) return std::max(current - 1, 0);
  }
  if (const auto index = IndexOfDigit(event.key, count)) return *index;
  const int next = current + (event.key == Key::kRight) - (event.key == Key::kLeft);
  // With 5 titles, Left on the first gives 4 when cyclic and stays at 0 otherwise.
  return cyclic_ ? (next + count) % count : std::clamp(next, 0, count - 1);
}

void MenuLine::Draw(int current) const {
  const ColourTable& colours = kit_.display.Colours();
  kit_.display.ClearArea({1, 1, platform::kScreenColumns, 1}, colours.MenuNoactItem);
  for (int i = 0; i < std::ssize(titles_); ++i) {
    kit_.display.WriteAt({columns_[i], 1}, titles_[i],
                         i == current ? colours.MenuActItem : colours.MenuNoactItem);
  }
}

}  // namespace viewer
