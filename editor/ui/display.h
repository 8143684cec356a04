// Everything that the editor draws: windows, their lines, and the two cursors.
#pragma once

#include <functional>
#include <string_view>

#include "editor/speech/speech.h"
#include "editor/ui/pane.h"
#include "filemanager/windows/window_stack.h"
#include "platform/api/keyboard.h"
#include "platform/api/screen.h"
#include "speech/basics/cursors.h"

namespace editor {

class Display {
 public:
  Display(platform::Screen& screen, platform::Keyboard& keyboard, speech::MouseKeys& mouse,
          Speech& speech);

  // Draws the window with its text and speaks its title. A window that asks drops the keys that
  // wait then; a text window or a message keeps them.
  void OpenWindow(Pane& pane, windows::TypeAhead type_ahead = windows::TypeAhead::kDropped);
  void CloseWindow(Pane& pane);
  // Scrolls to the cursor, paints the lines and puts the cursors there.
  void RedrawWindow(Pane& pane);
  void SetFrameTitle(Pane& pane, std::string_view title);
  // Shows and says whether typing inserts or overwrites.
  void ShowInsertMode(const Pane& pane, bool insert);

 private:
  void DrawLine(const Pane& pane, int line, int row);
  void ErasePointer();

  platform::Screen& screen_;
  Speech& speech_;
  windows::WindowStack stack_;
  speech::MouseCursor pointer_;
  bool pointer_drawn_ = false;
  Pane* opening_ = nullptr;
};

// A window that is open for one scope.
class [[nodiscard]] OpenPane {
 public:
  OpenPane(Display& display, Pane& pane,
           windows::TypeAhead type_ahead = windows::TypeAhead::kDropped)
      : display_(display), pane_(pane) {
    display_.OpenWindow(pane_, type_ahead);
  }
  ~OpenPane() { display_.CloseWindow(pane_); }
  OpenPane(const OpenPane&) = delete;
  OpenPane& operator=(const OpenPane&) = delete;

 private:
  Display& display_;
  Pane& pane_;
};

}  // namespace editor
