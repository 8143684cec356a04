// The window in which help texts are read and searched.
#pragma once

#include <string>
#include <string_view>

#include "editor/ui/console.h"
#include "editor/ui/dialogs.h"

namespace editor {

class HelpWindow {
 public:
  explicit HelpWindow(Console& console) : console_(console) {}

  // Until Esc. It is read by the first voice.
  void ShowTextWindow(std::string_view title, LineStore text);

  windows::ScreenWindow frame = HelpFrame();

 private:
  void ViewText(Pane& pane);
  Key WaitForKey();
  void FindNext(Pane& pane, std::string_view context);

  Console& console_;
};

Answer AskContext(Console& console, std::string& history);

}  // namespace editor
