/*
 * Passes each event to the Handle overload for its type, which updates the keyboard or the shared
 * mouse state, and gathers in changed_ what TakeChange reports.
 */
#include "platform/machine/input_devices.h"

namespace platform {

void InputDevices::Deliver(const InputEvent& event) {
  const std::uint8_t flags_before = state_.shift_flags;
  std::visit([this](const auto& kind) { Handle(kind); }, event);
  // A key counts only if it altered the shift flags; |= keeps a change noted earlier.
  changed_ |= state_.shift_flags != flags_before;
}

void InputDevices::Handle(const FocusLost&) {
  keyboard_.ReleaseAll();
  state_.mouse.held = 0;
  desktop_pointer_.reset();
}

void InputDevices::Handle(const MouseMoved& moved) {
  MouseState& mouse = state_.mouse;
  // After a loss of focus there is no earlier cell, so the first move starts from its own target
  // and shifts a hidden pointer by zero.
  const Position from = std::exchange(desktop_pointer_, moved.to).value_or(moved.to);
  if (moved.placed || mouse.pointer_shown) {
    mouse.column = moved.to.column;
    mouse.row = moved.to.row;
  } else {
    mouse.column += moved.to.column - from.column;
    mouse.row += moved.to.row - from.row;
  }
  changed_ = true;
}

void InputDevices::Handle(const MouseButtonChange& change) {
  if (change.down) {
    state_.mouse.held |= change.button;
    // A release leaves presses alone, so a short click can still be noticed after the button is
    // up.
    state_.mouse.presses |= change.button;
  } else {
    state_.mouse.held &= ~change.button;
  }
  changed_ = true;
}

}  // namespace platform
