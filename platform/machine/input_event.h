// What a front end tells the machine.
#pragma once

#include <csignal>
#include <variant>

#include "platform/api/layouts.h"
#include "platform/api/mouse.h"

namespace platform {

// A key goes down or comes up; auto-repeat is more downs. The machine applies its own layout.
struct KeyChange {
  KeyPlace place;
  bool down = true;
};

// A finished key, from a front end that never sees the keyboard itself. The machine adds its locks
// to the flags.
struct KeyTyped {
  KeyPress press;
  // It came at once with the key typed before it, in one read: from a tool, a paste or a slow line.
  bool with_key_before = false;
};

// The keys that are held will not be seen coming up.
struct FocusLost {};

// The desktop's pointer has entered another cell.
struct MouseMoved {
  Position to;
  // A script puts the mouse on the cell even while it works like a trackball.
  bool placed = false;
};

struct MouseButtonChange {
  MouseButtons button = kLeftButton;
  bool down = true;
};

// The machine is to close, because of a signal. Closing the window or losing the terminal is a
// hangup.
struct CloseRequest {
  int signal = SIGHUP;
};

using InputEvent =
    std::variant<KeyChange, KeyTyped, FocusLost, MouseMoved, MouseButtonChange, CloseRequest>;

}  // namespace platform
