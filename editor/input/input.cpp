/*
 * Merges the editor's queue, the keyboard and the mouse into one stream of keys. Waiting is a loop
 * around GetInput that also runs the idle duty and lets the modifiers hum, and it sleeps only
 * until the next of these is due. Keys typed during a message go to a separate queue, which an
 * ordinary read from the keyboard or mouse empties.
 */
#include "editor/input/input.h"

#include <initializer_list>

namespace editor {
namespace {

std::optional<platform::Instant> Earliest(
    std::initializer_list<std::optional<platform::Instant>> times) {
  std::optional<platform::Instant> earliest;
  for (const std::optional<platform::Instant> time : times) {
    if (time && (!earliest || *time < *earliest)) earliest = time;
  }
  return earliest;
}

}  // namespace

std::optional<Key> Input::GetInput(const ButtonKeyTable& buttons) {
  // A queued key leaves the kept keys alone, since the user did not type it.
  if (!pending_keys_.empty()) {
    const Key key = pending_keys_.front();
    pending_keys_.pop_front();
    return key;
  }
  const std::optional<Key> key = Poll(buttons);
  if (key) kept_keys_.clear();
  return key;
}

std::optional<Key> Input::GetInputKeptForWindow() {
  const std::optional<Key> key = Poll(speech::kStandardButtons);
  if (key) kept_keys_.push_back(*key);
  return key;
}

std::optional<Key> Input::TakeKeptKey() {
  if (kept_keys_.empty()) return std::nullopt;
  const Key key = kept_keys_.front();
  kept_keys_.pop_front();
  return key;
}

std::optional<Key> Input::Poll(const ButtonKeyTable& buttons) {
  platform::ShiftFlags active = keyboard_.Flags();
  // The latches must be up to date before a key is interpreted. The keyboard goes before the
  // mouse, which sees held and latched modifiers together.
  sticky_.Update(active, clock_.Now());
  if (const auto press = keyboard_.TakeKey()) return Interpret(*press);
  active.bits |= sticky_.Latched().bits;
  return mouse_.Poll(buttons, active);
}

std::optional<Key> Input::WaitFor(Duration patience, const ButtonKeyTable& buttons) {
  return WaitUntil(clock_.Now() + patience, buttons);
}

// Without a deadline the loop can end only with a key, so there is a value to take.
Key Input::WaitForKey(const ButtonKeyTable& buttons) { return *WaitUntil(std::nullopt, buttons); }

std::optional<Key> Input::WaitUntil(std::optional<platform::Instant> deadline,
                                    const ButtonKeyTable& buttons) {
  while (true) {
    if (const auto key = GetInput(buttons)) return key;
    // After the duty the loop starts over, so a key that came or was queued meanwhile is taken
    // before the deadline is looked at.
    if (RunIdleDutyIfDue()) continue;
    if (deadline && clock_.Now() >= *deadline) return std::nullopt;
    keyboard_.WaitForInput(Earliest({sticky_.Hum(clock_), deadline, idle_duty_due_}));
  }
}

void Input::SetIdleDuty(Duration interval, std::function<void()> duty) {
  idle_interval_ = interval;
  idle_duty_ = std::move(duty);
  idle_duty_due_ = clock_.Now() + interval;
}

bool Input::RunIdleDutyIfDue() {
  // No due time means that no duty is set or that it is running now.
  if (!idle_duty_due_ || clock_.Now() < *idle_duty_due_) return false;
  idle_duty_due_.reset();  // Its own waits do not run it again.
  idle_duty_();
  idle_duty_due_ = clock_.Now() + idle_interval_;
  return true;
}

void Input::DropRepeatsOf(Key key) {
  while (keyboard_.KeyWaiting() && keyboard_.PeekKey()->Meaning() == key) keyboard_.TakeKey();
}

// Only the latches change a key: a modifier that is held now may not have been when it was typed.
Key Input::Interpret(const platform::KeyPress& press) {
  // Read before Esc releases them, so Esc itself is still translated with the latches.
  const platform::ShiftFlags latched = sticky_.Latched();
  if (press.Meaning() == Key::kEsc) sticky_.Release();
  const Key key = StickyTranslate(press, latched);
  const bool shifted = press.flags.Shift() || latched.Shift();
  // With Shift, the Ins key of the number pad can arrive as the digit 0.
  return shifted && (key == Key::kIns || key == platform::CharacterKey('0')) ? kShiftIns : key;
}

}  // namespace editor
