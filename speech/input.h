// The keyboard and the mouse as one stream of keys. The lock keys are announced when they are
// switched, since their lamps cannot be seen.
#pragma once

#include <deque>
#include <optional>

#include "platform/api/keyboard.h"
#include "platform/api/mouse.h"
#include "speech/basics/mouse_keys.h"
#include "speech/engine.h"

namespace speech {

// Codes of our own, for what the keyboard has none for. Moving the mouse gives the first four.
inline constexpr platform::Key kShiftLeft = platform::ExtendedKey(215);
inline constexpr platform::Key kShiftRight = platform::ExtendedKey(216);
inline constexpr platform::Key kShiftUp = platform::ExtendedKey(217);
inline constexpr platform::Key kShiftDown = platform::ExtendedKey(218);
inline constexpr platform::Key kShiftBackspace = platform::ExtendedKey(182);
inline constexpr platform::Key kShiftDel = platform::ExtendedKey(4);
inline constexpr platform::Key kShiftIns = platform::ExtendedKey(7);
// Moving the mouse with Ctrl held gives these two, and the keyboard's Ctrl-Left and Ctrl-Right.
inline constexpr platform::Key kCtrlMotionUp = platform::ExtendedKey(11);
inline constexpr platform::Key kCtrlMotionDown = platform::ExtendedKey(12);

struct InputOptions {
  Arrows motion = {kShiftLeft, kShiftRight, kShiftUp, kShiftDown};
  // Whether Shift with an arrow, Backspace or Del gives our own code. Shift-Ins always does.
  bool shift_codes = true;
};

class Input {
 public:
  // Resets the mouse. The locks as they are now are not announced.
  Input(Engine& engine, platform::Keyboard& keyboard, platform::Mouse& mouse,
        const InputOptions& options = {});

  // Only looks: for a loop that runs on by itself. A key wins over the mouse, and a button without
  // a key in the table gives Key::kNone.
  std::optional<platform::Key> GetInput(const ButtonKeyTable& buttons = kStandardButtons);
  // GetInput until it gives something: what an idle loop is built on.
  platform::Key WaitForKey(const ButtonKeyTable& buttons = kStandardButtons);
  // The same, but nothing at the deadline.
  std::optional<platform::Key> WaitForKeyUntil(platform::Instant deadline,
                                               const ButtonKeyTable& buttons = kStandardButtons);

  // The flags of the last input, whose modifiers may have been let go since.
  platform::ShiftFlags LastFlags() const { return last_flags_; }

  // Only looks, at the keyboard alone, and gives its plain codes. It keeps its own memory of the
  // locks, so it announces a change that GetInput has announced already.
  std::optional<platform::Key> PollKey();

  // A key that GetInput gives when the user has none.
  void QueueKey(platform::Key key) { pending_keys_.push_back(key); }

  // For a MouseCursor (basics/cursors.h).
  MouseKeys& Mouse() { return mouse_; }

 private:
  void AnnounceLocks(platform::ShiftFlags& announced);
  platform::Key WithShiftCode(platform::Key key, platform::ShiftFlags flags) const;

  Engine& engine_;
  platform::Keyboard& keyboard_;
  MouseKeys mouse_;
  bool shift_codes_;
  platform::ShiftFlags input_locks_;
  platform::ShiftFlags poll_locks_;
  platform::ShiftFlags last_flags_;
  std::deque<platform::Key> pending_keys_;
};

}  // namespace speech
