// The keyboard and the mouse. The clock on the screen runs while the viewer waits for either.
#pragma once

#include <optional>

#include "platform/api/keyboard.h"
#include "platform/api/mouse.h"
#include "viewer/ui/display.h"

namespace viewer {

using platform::Alt;
using platform::Ctrl;
using platform::Key;
using platform::Shift;

inline constexpr Key kCtrlEnter = Ctrl(Key::kEnter);
inline constexpr Key kShiftTab = Shift(Key::kTab);

// What must be held with a key. Several keys share a code (Ctrl+M is Enter) and differ only in it.
enum class Held {
  kAnything,
  kShift,  // These three mean that modifier and no other.
  kCtrl,
  kAlt,
  kCtrlAndAnything,
};

// A key with its modifiers, or with Key::kNone one of the other things that ReadKey may report.
struct KeyEvent {
  bool With(Held held) const;
  bool Is(Key wanted, Held held) const { return key == wanted && With(held); }

  Key key = Key::kNone;
  platform::ShiftFlags flags;
  platform::MouseButtons clicked = 0;
  std::optional<Position> pointer_moved_to;
  bool lone_alt = false;
};

// The first row that an event fits, in any table whose rows have a `key` and a `held`.
template <typename Table>
auto FindRow(const Table& table, const KeyEvent& event) -> decltype(&table[0]) {
  for (const auto& row : table) {
    if (event.Is(row.key, row.held)) return &row;
  }
  return nullptr;
}

enum class Clicks {
  kIgnored,
  kAsKeys,  // Left is Enter, right is Esc, middle is F1.
  kReported,
};

// What ReadKey waits for besides a key.
struct Awaited {
  Clicks clicks = Clicks::kIgnored;
  bool pointer = false;
  bool lone_alt = false;  // Pressed and released with no other key.
};

class Input {
 public:
  Input(platform::Keyboard& keyboard, platform::Mouse& mouse, platform::Clock& clock,
        Display& display, const ViewerSettings& settings)
      : keyboard_(keyboard), mouse_(mouse), clock_(clock), display_(display), settings_(settings) {}

  KeyEvent ReadKey(const Awaited& awaited = {});
  // Whether Esc was what ReadKey gave last.
  bool LastReadWasEsc() const { return last_read_.key == Key::kEsc; }

  // These only look.
  bool KeyWaiting() const { return keyboard_.KeyWaiting(); }
  bool ClickWaiting();
  bool KeyOrClickWaiting() { return KeyWaiting() || ClickWaiting(); }
  // Ctrl-Break is no key: it only sends the cursor off the screen.
  std::optional<KeyEvent> TakeKey();
  platform::MouseButtons TakeClicks();
  platform::MouseButtons HeldButtons() const { return mouse_.Held(); }
  void DiscardKeys() { keyboard_.FlushKeys(); }

  // These wait. The key stays in the buffer.
  bool AwaitKey(platform::Duration longest);
  // Until anything at all happens, or the clock shows the next second.
  void AwaitChange();
  // False when the buttons held are still the same after `longest`, and no key has come.
  bool AwaitButtonChange(platform::Duration longest);
  // Whether the click just taken is the first half of a double click.
  bool AwaitSecondClick(platform::MouseButtons button);

  void ShowPointer(bool shown) { mouse_.ShowPointer(shown); }
  void MovePointer(Position to);

 private:
  template <typename Condition>
  bool AwaitUntil(platform::Duration longest, Condition is_met);
  std::optional<KeyEvent> TakeMouseEvent(const Awaited& awaited, Position pointer_before);

  platform::Keyboard& keyboard_;
  platform::Mouse& mouse_;
  platform::Clock& clock_;
  Display& display_;
  const ViewerSettings& settings_;
  platform::MouseButtons clicks_ = 0;
  KeyEvent last_read_;
};

// The time left of the second that the clock shows.
platform::Duration RestOfSecond(const platform::DateTime& now);

}  // namespace viewer
