/*
 * Turns keyboard and mouse activity into single events for the viewer. ReadKey loops over TakeKey,
 * then TakeMouseEvent, then its own test for a lone Alt, and sleeps in AwaitChange between rounds.
 * Presses of the mouse buttons collect in clicks_ until TakeClicks empties it, so looking for a
 * click does not lose it. The timed waits share AwaitUntil and leave a waiting key where it is.
 */
#include "viewer/ui/input.h"

#include <utility>

#include "viewer/sound/sounds.h"

namespace viewer {
namespace {

constexpr platform::Duration kDoubleClickTime = MoreThanTicks(3);
constexpr Position kBelowScreen{1, platform::kScreenRows + 1};

Key KeyOfClick(platform::MouseButtons buttons) {
  if (buttons & platform::kLeftButton) return Key::kEnter;
  return buttons & platform::kRightButton ? Key::kEsc : Key::kF1;
}

}  // namespace

bool KeyEvent::With(Held held) const {
  // The flags add up as 0 or 1, so Shift+Ctrl gives 2 and fits none of the three single-modifier
  // cases.
  const bool one_modifier = flags.Shift() + flags.Ctrl() + flags.Alt() == 1;
  switch (held) {
    case Held::kShift: return one_modifier && flags.Shift();
    case Held::kCtrl: return one_modifier && flags.Ctrl();
    case Held::kAlt: return one_modifier && flags.Alt();
    case Held::kCtrlAndAnything: return flags.Ctrl();
    case Held::kAnything: break;
  }
  return true;
}

KeyEvent Input::ReadKey(const Awaited& awaited) {
  // Movement is measured from where the pointer stood on entry, so a widget that places the
  // pointer before reading sees only what the user does afterwards.
  const Position pointer = mouse_.Where();
  // An Alt that is still held from the key before was not pressed alone.
  bool alt_used = last_read_.flags.Alt();
  for (bool alt_held = false;; AwaitChange()) {
    display_.ShowClock();
    if (const auto key = TakeKey()) return last_read_ = *key;
    if (const auto event = TakeMouseEvent(awaited, pointer)) return last_read_ = *event;
    // A lone Alt is reported on release: held in the round before, not held now, and not left over
    // from the last event. The first round without Alt clears alt_used, so the next press counts
    // again.
    const bool alt_was_held = std::exchange(alt_held, keyboard_.Flags().Alt());
    if (alt_held) continue;
    if (awaited.lone_alt && alt_was_held && !alt_used) return last_read_ = {.lone_alt = true};
    alt_used = false;
  }
}

std::optional<KeyEvent> Input::TakeMouseEvent(const Awaited& awaited, Position pointer_before) {
  // The clicks are taken even when the caller ignores them, so they do not turn up in a later
  // read.
  if (const platform::MouseButtons buttons = TakeClicks()) {
    if (awaited.clicks == Clicks::kAsKeys) return KeyEvent{.key = KeyOfClick(buttons)};
    if (awaited.clicks == Clicks::kReported) return KeyEvent{.clicked = buttons};
  }
  if (awaited.pointer && settings_.Mouse && mouse_.Where() != pointer_before) {
    return KeyEvent{.pointer_moved_to = mouse_.Where()};
  }
  return std::nullopt;
}

std::optional<KeyEvent> Input::TakeKey() {
  while (const auto press = keyboard_.TakeKey()) {
    if (press->Meaning() != Key::kCtrlBreak) return KeyEvent{press->Meaning(), press->flags};
    display_.MoveCursor(kBelowScreen);
  }
  return std::nullopt;
}

bool Input::ClickWaiting() {
  clicks_ |= mouse_.TakePresses();
  if (!settings_.Mouse) clicks_ = 0;
  return clicks_ != 0;
}

platform::MouseButtons Input::TakeClicks() {
  return ClickWaiting() ? std::exchange(clicks_, 0) : 0;
}

template <typename Condition>
bool Input::AwaitUntil(platform::Duration longest, Condition is_met) {
  const platform::Instant deadline = clock_.Now() + longest;
  while (!is_met() && keyboard_.WaitForInput(deadline)) continue;
  // Tested once more, so that a condition met just at the deadline still counts.
  return is_met();
}

bool Input::AwaitKey(platform::Duration longest) {
  return AwaitUntil(longest, [&] { return KeyWaiting(); });
}

void Input::AwaitChange() {
  keyboard_.WaitForInput(clock_.Now() + RestOfSecond(clock_.LocalTime()));
}

bool Input::AwaitButtonChange(platform::Duration longest) {
  const platform::MouseButtons before = HeldButtons();
  return AwaitUntil(longest, [&] { return KeyWaiting() || HeldButtons() != before; });
}

bool Input::AwaitSecondClick(platform::MouseButtons button) {
  // A key ends this wait early as well; no click is there then, and the answer is false.
  AwaitUntil(kDoubleClickTime, [&] { return KeyOrClickWaiting(); });
  return TakeClicks() == button;
}

void Input::MovePointer(Position to) {
  if (settings_.Mouse) mouse_.MoveTo(to);
}

platform::Duration RestOfSecond(const platform::DateTime& now) {
  // At 37 hundredths, 630 ms are left; at 0, the whole second.
  return 1s - now.hundredths * 10ms;
}

}  // namespace viewer
