/*
 * Draws a column of choices, then lets the arrow keys walk it and Space change it, speaking the
 * current item on each turn. Both groups share DrawItem and Move. CheckGroup works on its own copy
 * of the values and touches the caller's variables only in Store, while RadioGroup keeps one index
 * for the caller to read afterwards.
 */
#include "viewer/ui/choice_groups.h"

#include <utility>

namespace viewer {
namespace {

constexpr char kSelectedMark = 0x07;

void DrawItem(Display& display, const GroupPlace& place, int index, std::string_view text,
              bool current) {
  const Position at = place.ItemPlace(index);
  // Cut so that a long label stops short of the frame's right edge.
  display.WriteAt(at, text.substr(0, place.frame.x2 - at.column),
                  current ? ColourTable::kCurrentChoice : ColourTable::kOtherChoice);
  if (current) display.MoveCursor({at.column + 2, at.row});
}

// Follows Up and Down; false when they would lead out of a group that does not wrap around.
bool Move(int& current, Key key, std::size_t size, bool cyclic) {
  const int count = static_cast<int>(size);
  // Other keys leave next equal to current. With three items that wrap around, Down from 2 gives
  // (3 + 3) % 3 = 0 and Up from 0 gives (-1 + 3) % 3 = 2.
  const int next = current + (key == Key::kDown) - (key == Key::kUp);
  if (!cyclic && (next < 0 || next == count)) return false;
  current = (next + count) % count;
  return true;
}

}  // namespace

CheckGroup::CheckGroup(const WidgetKit& kit, const GroupPlace& place, std::vector<CheckBox> boxes)
    : kit_(kit), place_(place), boxes_(std::move(boxes)) {
  for (const CheckBox& box : boxes_) checked_.push_back(box.value);
  Draw();
}

Key CheckGroup::Run(const RunKeys& keys) {
  kit_.display.ShowCursor(true);
  for (;;) {
    Draw();
    kit_.voice.Say((checked_[current_] ? "вклю+чено."_cp : "вы+ключено."_cp) +
                   boxes_[current_].label);
    const Key key = kit_.ReadKey(keys.help).key;
    if (key == Key::kSpace) checked_[current_].flip();
    // Ending keys are tested first, so they do not move the position, and the next Run resumes
    // where this one stopped.
    if (Ends(keys.ending, key) || !Move(current_, key, boxes_.size(), kit_.cyclic)) return key;
  }
}

void CheckGroup::Store() const {
  // The value is a reference, so this const method writes to the caller's variables, which must
  // still exist.
  for (std::size_t i = 0; i < boxes_.size(); ++i) boxes_[i].value = checked_[i];
}

void CheckGroup::Draw() const {
  for (int i = 0; i < std::ssize(boxes_); ++i) {
    DrawItem(kit_.display, place_, i, (checked_[i] ? "[X]"_cp : "[ ]"_cp) + boxes_[i].label,
             i == current_);
  }
}

// labels_ is declared before selected_, so it is already filled when its size limits the index.
RadioGroup::RadioGroup(const WidgetKit& kit, const GroupPlace& place,
                       std::vector<std::string> labels, int selected)
    : kit_(kit),
      place_(place),
      labels_(std::move(labels)),
      selected_(std::min<int>(selected, labels_.size() - 1)) {
  Draw();
}

Key RadioGroup::Run(const RunKeys& keys) {
  kit_.display.ShowCursor(true);
  for (;;) {
    Draw();
    kit_.voice.Say(labels_[current_]);
    // The tone tells the selected item from one that is merely current.
    if (current_ == selected_) kit_.sounds.Tone(1000, 150ms);
    const Key key = kit_.ReadKey(keys.help, {.clicks = Clicks::kIgnored}).key;
    if (Ends(keys.ending, key)) return key;
    // The result is not needed: at the end of a group that does not wrap around, the position just
    // stays.
    Move(current_, key, labels_.size(), kit_.cyclic);
    if (key == Key::kSpace) selected_ = current_;
  }
}

void RadioGroup::Draw() const {
  for (int i = 0; i < std::ssize(labels_); ++i) {
    const std::string mark = {'(', i == selected_ ? kSelectedMark : ' ', ')'};
    DrawItem(kit_.display, place_, i, mark + labels_[i], i == current_);
  }
}

}  // namespace viewer
