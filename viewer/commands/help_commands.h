// The ways into the help that do not start from a dialog.
#pragma once

#include "viewer/ui/widget_kit.h"

namespace viewer {

class HelpCommands {
 public:
  explicit HelpCommands(const WidgetKit& kit) : kit_(kit) {}

  void Show(HelpTopic topic) { kit_.help.ShowHelpTopic(topic); }
  // The list of all topics. Gives the key that closed it: Esc or Backspace.
  Key HelpContents();

 private:
  const WidgetKit& kit_;
};

}  // namespace viewer
