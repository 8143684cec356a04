#include "editor/input/input.h"

namespace editor {

std::optional<Key> Input::GetInput(const ButtonKeyTable& buttons) {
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
  sticky_.Update(active, clock_.Now());
  if (const auto press = keyboard_.TakeKey()) return Interpret(*press);
  active.bits |= sticky_.Latched().bits;
  return mouse_.Poll(buttons, active);
}

std::optional<Key> Input::WaitFor(Duration patience, const ButtonKeyTable& buttons) {
  return WaitUntil(clock_.Now() + patience, buttons);
}

Key Input::WaitForKey(const ButtonKeyTable& buttons) { return *WaitUntil(std::nullopt, buttons); }

std::optional<Key> Input::WaitUntil(std::optional<platform::Instant> deadline,
                                    const ButtonKeyTable& buttons) {
  while (true) {
    if (const auto key = GetInput(buttons)) return key;
    if (deadline && clock_.Now() >= *deadline) return std::nullopt;
    const std::optional<platform::Instant> next_hum = sticky_.Hum(clock_);
    keyboard_.WaitForInput(next_hum ? next_hum : deadline);
  }
}

void Input::DropRepeatsOf(Key key) {
  while (keyboard_.KeyWaiting() && keyboard_.PeekKey()->Meaning() == key) keyboard_.TakeKey();
}

// Only the latches change a key: a modifier that is held now may not have been when it was typed.
Key Input::Interpret(const platform::KeyPress& press) {
  const platform::ShiftFlags latched = sticky_.Latched();
  if (press.Meaning() == Key::kEsc) sticky_.Release();
  const Key key = StickyTranslate(press, latched);
  const bool shifted = press.flags.Shift() || latched.Shift();
  return shifted && (key == Key::kIns || key == platform::CharacterKey('0')) ? kShiftIns : key;
}

}  // namespace editor
