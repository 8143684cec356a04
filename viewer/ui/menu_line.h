// The row of titles at the top of the screen, from which a pull-down menu is chosen.
#pragma once

#include <string_view>
#include <vector>

#include "viewer/ui/widget_kit.h"

namespace viewer {

class MenuLine {
 public:
  MenuLine(const WidgetKit& kit, std::vector<std::string_view> titles, bool cyclic);

  // `current` is the index of the title on which the run starts, and of the one on which it ends.
  Key Run(int& current, const RunKeys& keys) const;
  // With no title standing out.
  void DrawInactive() const { Draw(-1); }

 private:
  void Draw(int current) const;
  // The index of the title that is current after an event.
  int After(const KeyEvent& event, int current) const;

  const WidgetKit& kit_;
  std::vector<std::string_view> titles_;
  bool cyclic_;
  std::vector<int> columns_;  // Where each title starts, and where the last one has ended.
};

}  // namespace viewer
