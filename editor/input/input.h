// Where every key comes from: the keyboard with its sticky modifiers, the mouse, and the editor's
// own queue.
#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "editor/input/sticky_keys.h"
#include "editor/speech/tones.h"
#include "platform/api/keyboard.h"
#include "platform/api/mouse.h"
#include "speech/basics/mouse_keys.h"

namespace editor {

using platform::Alt;
using platform::Ctrl;
using platform::Key;
using speech::ButtonKeyTable;

// The keyboard has no code for it.
inline constexpr Key kShiftIns = platform::ExtendedKey(7);

class Input {
 public:
  Input(platform::Keyboard& keyboard, platform::Mouse& mouse, platform::Clock& clock, Tones& tones)
      : keyboard_(keyboard), clock_(clock), mouse_(mouse, speech::kArrowMotion), sticky_(tones) {}

  // A key, if one is ready.
  std::optional<Key> GetInput(const ButtonKeyTable& buttons = speech::kStandardButtons);
  // A key that cuts a message short is the window's next key, as though it came after the
  // message: the user typed on. It waits while further messages are spoken, and goes once any
  // other reader takes a key, since the user was then answering something else.
  std::optional<Key> GetInputKeptForWindow();
  std::optional<Key> TakeKeptKey();
  // Nothing when `patience` has run out.
  std::optional<Key> WaitFor(Duration patience,
                             const ButtonKeyTable& buttons = speech::kStandardButtons);
  Key WaitForKey(const ButtonKeyTable& buttons = speech::kStandardButtons);

  // The key comes next, before those that are waiting.
  void Queue(Key key) { pending_keys_.push_back(key); }
  void DropWaitingKeys() { keyboard_.FlushKeys(); }
  // Drops only the auto-repeats of a held key, and keeps whatever was typed after them.
  void DropRepeatsOf(Key key);

  // Work that is done at a wait with no key waiting, whichever wait it is, once `interval` has
  // passed; it is due again `interval` after it has run. It never runs inside itself.
  void SetIdleDuty(Duration interval, std::function<void()> duty);
  // Whether it ran. Also for a long run that takes no key, such as reading on.
  bool RunIdleDutyIfDue();

  void SetStickyTimeOut(Duration time_out) { sticky_.SetTimeOut(time_out); }
  const platform::Keyboard& Keyboard() const { return keyboard_; }
  speech::MouseKeys& Mouse() { return mouse_; }

 private:
  std::optional<Key> WaitUntil(std::optional<platform::Instant> deadline,
                               const ButtonKeyTable& buttons);
  std::optional<Key> Poll(const ButtonKeyTable& buttons);
  Key Interpret(const platform::KeyPress& press);

  platform::Keyboard& keyboard_;
  platform::Clock& clock_;
  speech::MouseKeys mouse_;
  StickyModifiers sticky_;
  std::deque<Key> pending_keys_;
  std::deque<Key> kept_keys_;
  Duration idle_interval_{};
  std::function<void()> idle_duty_;
  std::optional<platform::Instant> idle_duty_due_;
};

}  // namespace editor
