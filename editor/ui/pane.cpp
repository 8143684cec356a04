/*
 * Supplies the starting look of each kind of window: colours, frame, place and size. Each call
 * gives a fresh ScreenWindow, so a caller may change its copy, as NumberForm does with the size
 * and place of a dialog.
 */
#include "editor/ui/pane.h"

namespace editor {

using windows::ScreenWindow;

ScreenWindow TextFrame() {
  return {.CursorAttr = 0x17,
          .MarkAttr = 0x24,
          .WindowAttr = 0x70,
          .ShadowAttr = 0x14,
          .Frame = windows::kDoubleFrame,
          .Left = 2,
          .Top = 2,
          .Width = 77,
          .Height = 21};
}

// Sets no Frame, so the menu has whatever ScreenWindow starts with; the same holds for
// DialogFrame.
ScreenWindow MenuFrame() {
  return {.CursorAttr = 0x2A,
          .MarkAttr = 0x30,
          .WindowAttr = 0x1B,
          .ShadowAttr = 0x02,
          .Left = 65,
          .Top = 2,
          .Width = 15,
          .Height = 18};
}

ScreenWindow HelpFrame() {
  return {.CursorAttr = 0x19,
          .MarkAttr = 0x23,
          .WindowAttr = 0x38,
          .ShadowAttr = 0x02,
          .Frame = windows::kDoubleFrame,
          .Left = 2,
          .Top = 7,
          .Width = 38,
          .Height = 13};
}

// The title is copied, so the caller's text need not outlive the window.
ScreenWindow DialogFrame(std::string_view title) {
  return {.CursorAttr = 0x17,
          .MarkAttr = 0x24,
          .WindowAttr = 0x70,
          .ShadowAttr = 0x02,
          .Title = std::string(title),
          .Left = 15,
          .Top = 10,
          .Width = 35,
          .Height = 2};
}

}  // namespace editor
