/*
 * Runs a framed list in a loop of drawing, speaking, reading an event and acting on it. Handle and
 * its helpers change only current_ and top_; Draw then brings the scroll position, the cursor and
 * the mouse pointer into line with them. The flag that Handle returns decides whether the next
 * round speaks the item. After Run has returned, Current tells the caller where the user stopped.
 */
#include "viewer/ui/list_box.h"

#include <utility>

namespace viewer {

// Fit reads items_, which is therefore declared before rect_ and already filled when rect_ is
// initialised.
ListBox::ListBox(const WidgetKit& kit, std::vector<std::string> items, std::string title)
    : kit_(kit), items_(std::move(items)), title_(std::move(title)), rect_(Fit()) {}

void ListBox::SetHints(std::vector<std::string> hints, Position at) {
  hints_ = std::move(hints);
  hint_place_ = at;
}

Rect ListBox::Fit() const {
  // A marked item is measured with its mark, which is right because Shown puts a space at the end
  // in its place. The maximum of an empty list is undefined.
  const int longest = static_cast<int>(std::ranges::max(items_, {}, &std::string::size).size());
  const int width = std::min(longest + 2, platform::kScreenColumns);
  const int height = std::min(Count() + 2, platform::kScreenRows);
  // On 80 columns, a longest item of 18 gives a width of 20 and a frame from column 31 to 50.
  const int left = (platform::kScreenColumns - width) / 2 + 1;
  const int top = (platform::kScreenRows - height) / 2 + 1;
  return {left, top, left + width - 1, top + height - 1};
}

KeyEvent ListBox::Run(const RunKeys& keys) {
  ScrollToCurrent();
  kit_.display.ShowCursorIfWanted();
  for (bool speak = true;;) {
    Draw();
    if (speak) kit_.voice.Say(Shown(current_));
    KeyEvent event = kit_.ReadKey(keys.help, {.clicks = Clicks::kAsKeys, .pointer = true});
    // The key is changed before Ends sees it, so Enter on a marked item ends the run only if
    // kMarkedItemKey is among the ending keys.
    if (event.key == Key::kEnter && items_[current_].starts_with(kItemMark))
      event.key = kMarkedItemKey;
    const bool ends = Ends(keys.ending, event.key);
    // An ending Up or Down moves first, so the caller finds the new item in Current.
    if (!ends || event.key == Key::kUp || event.key == Key::kDown) speak = Handle(event);
    if (ends) return event;
  }
}

// The current item goes to the first row, or to the last where too few items follow it.
void ListBox::ScrollToCurrent() {
  const int rows = rect_.InnerHeight();
  // With 5 rows and 12 items, item 3 goes to the top, while item 9 gives top_ = 5 and stands in
  // the last row. Where all items fit, the result is 0.
  top_ = current_ + rows <= Count() ? current_ : std::max(current_ - rows + 1, 0);
}

bool ListBox::Handle(const KeyEvent& event) {
  if (event.pointer_moved_to) {
    const int before = current_;
    // One event moves by one item at most, however far the pointer went. Draw puts the pointer
    // back on the current item, so the next movement is measured from there.
    Select(current_ + std::clamp(event.pointer_moved_to->row - CurrentPlace().row, -1, 1));
    return current_ != before;
  }
  if (event.key == Key::kDown) return Step(1);
  if (event.key == Key::kUp) return Step(-1);
  if (event.key == Key::kSpace && !hints_.empty()) {
    kit_.voice.Say(hints_[current_]);
    return false;
  }
  if (event.key == Key::kHome) Select(0);
  if (event.key == Key::kEnd) Select(Count() - 1);
  if (const auto index = IndexOfDigit(event.key, Count())) {
    Select(*index);
    ScrollToCurrent();
  }
  // Keys without a meaning here end up here too, and the item is spoken again, as it is after help
  // on F1.
  return true;
}

bool ListBox::Step(int step) {
  const int next = current_ + step;
  if (next < 0 || next == Count()) {
    kit_.SignalEdge();
    if (!kit_.cyclic) return false;
  }
  // Adding Count() keeps the remainder from being negative: of 4 items, -1 becomes 3 and 4 becomes
  // 0. The edge has been signalled by then, even when the list wraps.
  current_ = (next + Count()) % Count();
  return true;
}

std::string ListBox::Shown(int index) const {
  const std::string& item = items_[index];
  return item.starts_with(kItemMark) ? item.substr(1) + ' ' : item;
}

void ListBox::DrawHint() {
  const std::string& hint = hints_[current_];
  // Worked out once and kept, so later hints start in the same column whatever their length.
  if (hint_place_.column == 0) {
    hint_place_.column = std::max<int>((platform::kScreenColumns - std::ssize(hint) + 1) / 2, 1);
  }
  kit_.display.WriteAt(hint_place_, hint, kit_.display.Colours().Message);
}

void ListBox::Draw() {
  Display& display = kit_.display;
  const ColourTable& colours = display.Colours();
  // Scrolls just far enough to show the current item: with 5 rows and top_ at 0, moving to item 5
  // makes top_ 1. The frame needs at least one inner row, or the bounds would cross.
  top_ = std::clamp(top_, current_ - rect_.InnerHeight() + 1, current_);
  display.DrawFrame(rect_, colours.MenuFrame);
  display.WriteTitle(rect_, title_, colours.MenuTitle);
  for (int row = 0; row < rect_.InnerHeight(); ++row) {
    const int index = top_ + row;
    display.WriteField({rect_.x1 + 1, rect_.y1 + 1 + row}, index < Count() ? Shown(index) : "",
                       rect_.InnerWidth(),
                       index == current_ ? colours.MenuActItem : colours.MenuNoactItem);
  }
  if (!hints_.empty()) DrawHint();
  display.MoveCursor(CurrentPlace());
  kit_.input.MovePointer(CurrentPlace());
}

}  // namespace viewer
