// Check boxes and radio buttons. Each group draws itself at once, silently, and speaks when run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "viewer/ui/widget_kit.h"

namespace viewer {

// Where a group stands in the frame of its dialog.
struct GroupPlace {
  Position ItemPlace(int index) const {
    return {frame.x1 + indent_x + 1, frame.y1 + indent_y + 1 + index};
  }

  Rect frame;
  int indent_x;
  int indent_y;
};

struct CheckBox {
  std::string_view label;
  bool& value;  // Changed only by CheckGroup::Store.
};

class CheckGroup {
 public:
  CheckGroup(const WidgetKit& kit, const GroupPlace& place, std::vector<CheckBox> boxes);

  // Where groups do not wrap around, Up on the first box and Down on the last end the run too.
  Key Run(const RunKeys& keys);
  // As the user has left it, before Store.
  bool IsChecked(int index) const { return checked_[index]; }
  void Store() const;

 private:
  void Draw() const;

  const WidgetKit& kit_;
  GroupPlace place_;
  std::vector<CheckBox> boxes_;
  std::vector<bool> checked_;
  int current_ = 0;
};

class RadioGroup {
 public:
  RadioGroup(const WidgetKit& kit, const GroupPlace& place, std::vector<std::string> labels,
             int selected);

  Key Run(const RunKeys& keys);
  // An index from 0.
  int Selected() const { return selected_; }

 private:
  void Draw() const;

  const WidgetKit& kit_;
  GroupPlace place_;
  std::vector<std::string> labels_;
  int selected_;
  int current_ = 0;
};

}  // namespace viewer
