// The mouse, in screen cells counted from 1. Every call returns at once; a move or a button ends
// Keyboard::WaitForInput.
#pragma once

#include <cstdint>

#include "platform/api/screen.h"

namespace platform {

// A set of buttons.
using MouseButtons = std::uint8_t;
inline constexpr MouseButtons kLeftButton = 1;
inline constexpr MouseButtons kRightButton = 2;
inline constexpr MouseButtons kMiddleButton = 4;

class Mouse {
 public:
  virtual ~Mouse() = default;

  // Hides the pointer, forgets the presses and goes to the first cell. Every program starts so.
  virtual void Reset() = 0;

  // While the pointer is shown it follows the desktop's. While it is hidden the mouse works like a
  // trackball: it moves on from where MoveTo put it, also beyond the edges of the screen.
  virtual void ShowPointer(bool shown) = 0;
  virtual Position Where() const = 0;
  virtual void MoveTo(Position to) = 0;

  // The buttons pressed since the last call. A short click may be over before Held can show it.
  virtual MouseButtons TakePresses() = 0;
  virtual MouseButtons Held() const = 0;
};

}  // namespace platform
