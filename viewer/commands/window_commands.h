// Opening, closing, choosing and moving the document windows.
#pragma once

#include "viewer/dialogs/file_questions.h"
#include "viewer/windows/window_painter.h"

namespace viewer {

class WindowCommands {
 public:
  WindowCommands(const WidgetKit& kit, WindowSlots& slots, WindowPainter& painter,
                 FileQuestions& questions)
      : kit_(kit), slots_(slots), painter_(painter), questions_(questions) {}

  // Into the current window and, when there are several files, the ones after it.
  void OpenFiles();
  void CloseCurrentWindow(DocWindow& window);
  void SelectWindow(int number);
  void WindowList();
  void MoveResizeWindow(DocWindow& window);

 private:
  const WidgetKit& kit_;
  WindowSlots& slots_;
  WindowPainter& painter_;
  FileQuestions& questions_;
};

}  // namespace viewer
