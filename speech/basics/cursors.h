// The two marks on the screen: the text cursor, and the mouse pointer that a program draws itself.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/api/screen.h"
#include "speech/basics/mouse_keys.h"

namespace speech {

// The underline cursor, or none.
void ShowCursor(platform::Screen& screen, bool shown);

// A cell whose colours are inverted. Drawing it twice erases it, so whoever moves it first erases
// the old one, unless that cell has been painted over since.
class MouseCursor {
 public:
  MouseCursor(platform::Screen& screen, MouseKeys& mouse) : screen_(screen), mouse_(mouse) {}

  // The colour bits that are flipped, in the foreground and the background alike; 1 at first.
  void SetPointerMask(std::uint8_t mask) { pointer_mask_ = mask; }

  // Takes the mouse to the cell and draws the pointer there. The text cursor stays where it is.
  void MoveMouseCursor(platform::Position cell);
  // Erases the pointer, or draws it again. Nothing before the first move.
  void ToggleMouseCursor();

 private:
  platform::Screen& screen_;
  MouseKeys& mouse_;
  std::uint8_t pointer_mask_ = 1;
  std::optional<platform::Position> cell_;
};

}  // namespace speech
