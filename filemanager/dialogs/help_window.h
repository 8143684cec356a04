// The window that shows a help text and reads it aloud. Esc stops the reading; when nothing is
// being read it closes the window.
#pragma once

#include "filemanager/lists/console.h"
#include "filemanager/lists/list_view.h"

namespace filemanager {

class HelpWindow {
 public:
  explicit HelpWindow(const Console& console);

  // The manager's own help, from one of the lines of help_text.h.
  void ShowHelp(int line);
  void ShowMenuHelp(LineBuffer text);

 private:
  void Show(LineBuffer& text, int line, std::string_view title);
  void HelpLoop(ListView& view);
  void SayUsageHint();

  Console console_;
  LineBuffer help_text_;
  ListWindow window_;
};

}  // namespace filemanager
