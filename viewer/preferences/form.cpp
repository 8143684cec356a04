/*
 * Runs a settings dialog as a ring of stops, where each stop lets the user work in one widget and
 * returns the key that ended it. Run calls the current stop and turns its key into a step to a
 * neighbour, a repeat of the same stop or the end of the dialog. The stops made here refer back to
 * the form for its keys and widgets, so the form must stay alive and in place while they are used.
 */
#include "viewer/preferences/form.h"

#include <utility>

namespace viewer {

Form::Form(const WidgetKit& kit, const Rect& frame, HelpTopic help, Cycle cycle)
    : kit_(kit), frame_(frame), keys_{help, {Key::kTab, Key::kF1}} {
  if (cycle == Cycle::kBothWays) keys_.ending.push_back(kShiftTab);
  kit.display.DrawBox(frame);
}

void Form::Label(Position at, std::string_view text) const {
  kit_.display.WriteAt(at, text, kit_.display.Colours().Message);
}

Stop Form::StopAt(const Field& field, std::string_view prompt, std::string& text) const {
  return [this, field, prompt, &text] { return Edit(field, prompt, text); };
}

Key Form::Edit(const Field& field, std::string_view prompt, std::string& text,
               const EndingKeys& more_keys) const {
  kit_.voice.Say(prompt);
  if (!text.empty()) kit_.voice.Say(text);
  // The extra keys go into a copy, so they hold for this one edit and not for the other stops.
  RunKeys keys = keys_;
  keys.ending.insert(keys.ending.end(), more_keys.begin(), more_keys.end());
  return EditLine(kit_, field, text, keys);
}

Stop Form::Checked(Stop stop, std::function<bool()> is_valid) const {
  return [this, stop = std::move(stop), is_valid = std::move(is_valid)] {
    // Only Enter is checked. Other keys leave with the text as it is, so a caller has to check it
    // again before storing it.
    Key key;
    while ((key = stop()) == Key::kEnter && !is_valid()) kit_.sounds.Play(Signal::kBadInput);
    return key;
  };
}

bool Form::Run(const std::vector<Stop>& stops, AtGroupEdge at_edge) const {
  // The list must not be empty. With three stops, Tab at stop 2 gives 3, which wraps to 0, and
  // Shift+Tab at stop 0 gives 2.
  for (std::size_t stop = 0;; stop %= stops.size()) {
    const Key key = stops[stop]();
    const bool left_group = key == Key::kUp || key == Key::kDown;
    // Under kRefuse an arrow that leads out of a group ends the dialog with false, just as Esc
    // does.
    if (IsEnterOrEsc(key) || (left_group && at_edge == AtGroupEdge::kRefuse)) {
      return key == Key::kEnter;
    }
    // Up leads on to the next stop just as Down does. A key that matches neither line, such as F1,
    // runs the same stop again.
    if (key == Key::kTab || (left_group && at_edge == AtGroupEdge::kMoveOn)) ++stop;
    if (key == kShiftTab) stop += stops.size() - 1;
  }
}

}  // namespace viewer
