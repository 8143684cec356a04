// Turns keys going down and up into shift flags, locks, the layout and codes in the key buffer.
#pragma once

#include <bitset>
#include <functional>
#include <optional>

#include "platform/machine/input_event.h"
#include "platform/machine/resident_slot.h"
#include "platform/machine/shared/shared_state.h"

namespace platform {

class KeyboardController {
 public:
  KeyboardController(SharedState& state, ResidentSlot& resident,
                     std::function<void(Layout)> on_layout_switch);

  void Handle(const KeyChange& change);
  void Handle(const KeyTyped& typed);
  void ReleaseAll();

  // When the newest key entered the buffer.
  Instant LastKeyTime() const { return last_key_time_; }

 private:
  // Every key passes here before anything is done about it.
  bool IsSwallowed(std::uint8_t scan, bool make, ShiftFlags flags);
  void Press(KeyPlace place, bool repeated);
  void Release(KeyPlace place);
  void SwitchLayout(bool right_ctrl);
  void Enter(const KeyPress& press);
  bool IsHeld(KeyPlace place) const;
  ShiftFlags Flags() const;

  SharedState& state_;
  ResidentSlot& resident_;
  std::function<void(Layout)> on_layout_switch_;
  std::bitset<512> held_;
  std::uint8_t locks_ = 0;
  Layout layout_ = Layout::kEnglish;
  Layout last_cyrillic_ = Layout::kRussian;
  // Ctrl and Shift are down and nothing else has been pressed since.
  bool switch_armed_ = false;
  // The code being typed on the keypad while Alt is held.
  std::optional<std::uint8_t> keypad_code_;
  // A key of the terminal's latest read has entered the buffer, so that the newest waiting key, if
  // any, came with it.
  bool arrival_entered_ = false;
  Instant last_key_time_{0};
};

}  // namespace platform
