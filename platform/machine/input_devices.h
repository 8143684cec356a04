// Carries out the front end's events on the keyboard and the mouse.
#pragma once

#include <optional>
#include <utility>

#include "platform/machine/keyboard_controller.h"

namespace platform {

class InputDevices {
 public:
  InputDevices(SharedState& state, ResidentSlot& resident,
               std::function<void(Layout)> on_layout_switch)
      : state_(state), keyboard_(state, resident, std::move(on_layout_switch)) {}

  void Deliver(const InputEvent& event);

  // Whether a modifier, a lock or the mouse has changed since the last call.
  bool TakeChange() { return std::exchange(changed_, false); }
  Instant LastKeyTime() const { return keyboard_.LastKeyTime(); }

 private:
  void Handle(const KeyChange& change) { keyboard_.Handle(change); }
  void Handle(const KeyTyped& typed) { keyboard_.Handle(typed); }
  void Handle(const FocusLost&);
  void Handle(const MouseMoved& moved);
  void Handle(const MouseButtonChange& change);
  void Handle(const CloseRequest&) {}

  SharedState& state_;
  KeyboardController keyboard_;
  std::optional<Position> desktop_pointer_;
  bool changed_ = false;
};

}  // namespace platform
