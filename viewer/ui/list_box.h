// A framed list that speaks the item on which the user lands. Items are indexed from 0.
#pragma once

#include <string>
#include <vector>

#include "viewer/ui/widget_kit.h"

namespace viewer {

class ListBox {
 public:
  // An item that begins with this is shown without it, and Enter on it counts as kMarkedItemKey.
  static constexpr char kItemMark = 0x01;
  static constexpr Key kMarkedItemKey = Ctrl('A');

  // There must be an item. The list starts as large as its items need, in the middle of the screen.
  ListBox(const WidgetKit& kit, std::vector<std::string> items, std::string title = {});

  void SetRect(const Rect& rect) { rect_ = rect; }
  // One for each item: it is shown with its item and spoken on Space. With column 0, the place is
  // that which centres the first hint shown.
  void SetHints(std::vector<std::string> hints, Position at);
  void Select(int index) { current_ = std::clamp(index, 0, Count() - 1); }
  int Current() const { return current_; }

  // Up and Down move even when they are ending keys.
  KeyEvent Run(const RunKeys& keys);

 private:
  int Count() const { return static_cast<int>(items_.size()); }
  Position CurrentPlace() const { return {rect_.x1 + 1, rect_.y1 + 1 + current_ - top_}; }
  Rect Fit() const;
  std::string Shown(int index) const;
  void Draw();
  void DrawHint();
  void ScrollToCurrent();
  // Both give whether the current item is to be spoken.
  bool Handle(const KeyEvent& event);
  bool Step(int step);

  const WidgetKit& kit_;
  std::vector<std::string> items_;
  std::vector<std::string> hints_;
  Position hint_place_{};
  std::string title_;
  Rect rect_;
  int current_ = 0;
  int top_ = 0;
};

}  // namespace viewer
