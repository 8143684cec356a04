// A settings dialog: a frame with a cycle of stops, through which Tab and Shift+Tab lead. Enter at
// any stop accepts the dialog and Esc refuses it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/ui/choice_groups.h"
#include "viewer/ui/edit_line.h"

namespace viewer {

// Runs a widget and gives the key that ended it.
using Stop = std::function<Key()>;

// What follows when Up or Down leads out of a check group that does not wrap around.
enum class AtGroupEdge { kRefuse, kMoveOn, kStay };

// Whether Shift+Tab leads back.
enum class Cycle { kBothWays, kForwardOnly };

class Form {
 public:
  // Draws the empty frame.
  Form(const WidgetKit& kit, const Rect& frame, HelpTopic help, Cycle cycle = Cycle::kBothWays);

  GroupPlace Place(int indent_x, int indent_y) const { return {frame_, indent_x, indent_y}; }
  void Label(Position at, std::string_view text) const;
  const RunKeys& Keys() const { return keys_; }

  // What these are given must outlive the stop.
  template <typename Group>
  Stop StopAt(Group& group) const {
    return [this, &group] { return group.Run(keys_); };
  }
  Stop StopAt(const Field& field, std::string_view prompt, std::string& text) const;

  // Speaks the prompt and the text, and edits the text.
  Key Edit(const Field& field, std::string_view prompt, std::string& text,
           const EndingKeys& more_keys = {}) const;
  // Enter is taken only when the text is valid; otherwise the stop is signalled and run again.
  Stop Checked(Stop stop, std::function<bool()> is_valid) const;

  // Gives whether the dialog was accepted.
  bool Run(const std::vector<Stop>& stops, AtGroupEdge at_edge) const;

 private:
  const WidgetKit& kit_;
  Rect frame_;
  RunKeys keys_;
};

}  // namespace viewer
