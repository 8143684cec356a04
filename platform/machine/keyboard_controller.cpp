#include "platform/machine/keyboard_controller.h"

#include <span>
#include <utility>

namespace platform {
namespace {

constexpr FlagKey kLocks[] = {
    {place::kCapsLock, ShiftFlags::kCapsLock},
    {place::kNumLock, ShiftFlags::kNumLock},
    {place::kScrollLock, ShiftFlags::kScrollLock},
};

std::uint8_t BitOf(std::span<const FlagKey> keys, KeyPlace place) {
  for (const FlagKey& key : keys) {
    if (key.place == place) return key.bit;
  }
  return 0;
}

std::optional<int> PadDigitAt(KeyPlace place) {
  for (int digit = 0; digit <= 9; ++digit) {
    if (place::PadDigit(digit) == place) return digit;
  }
  return std::nullopt;
}

std::size_t IndexOf(KeyPlace place) { return place.scan + (place.grey ? 256 : 0); }

// The keys that move a cursor or page, with or without Ctrl or Alt.
bool IsMovingKey(const KeyPress& press) {
  constexpr Key kMoves[] = {Key::kHome,  Key::kUp,  Key::kPgUp, Key::kLeft,
                            Key::kRight, Key::kEnd, Key::kDown, Key::kPgDn};
  const Key meaning = press.Meaning();
  for (const Key move : kMoves) {
    if (meaning == move || meaning == Ctrl(move) || meaning == Alt(move)) return true;
  }
  return false;
}

}  // namespace

KeyboardController::KeyboardController(SharedState& state, ResidentSlot& resident,
                                       std::function<void(Layout)> on_layout_switch)
    : state_(state), resident_(resident), on_layout_switch_(std::move(on_layout_switch)) {}

void KeyboardController::Handle(const KeyChange& change) {
  const bool was_held = IsHeld(change.place);
  if (IsSwallowed(change.place.scan, change.down, Flags())) {
    switch_armed_ = false;
  } else if (change.down) {
    held_.set(IndexOf(change.place));
    Press(change.place, was_held);
  } else if (was_held) {
    Release(change.place);
  }
  state_.shift_flags = Flags().bits;
}

void KeyboardController::Handle(const KeyTyped& typed) {
  KeyPress press = typed.press;
  press.flags.bits |= locks_;
  if (!typed.with_key_before) arrival_entered_ = false;
  if (IsSwallowed(press.scan, true, press.flags)) return;
  // A terminal does not tell a held key's repeats from presses. The same move behind one that came
  // earlier and still waits means that the program is behind: it would only carry the cursor on
  // after the key is let go. Keys that came together were sent as they are, and a character is
  // text: these are never dropped.
  const bool behind = !arrival_entered_ && state_.keys.Newest() == press;
  if (IsMovingKey(press) && behind) return;
  Enter(press);
  arrival_entered_ = true;
}

void KeyboardController::ReleaseAll() {
  switch_armed_ = false;
  keypad_code_.reset();
  for (const FlagKey& modifier : kModifierKeys) {
    if (IsHeld(modifier.place)) Handle(KeyChange{modifier.place, false});
  }
  held_.reset();
}

bool KeyboardController::IsSwallowed(std::uint8_t scan, bool make, ShiftFlags flags) {
  constexpr std::uint8_t kModifierBits = 0x0F;
  return resident_.Swallows({.scan = scan,
                             .make = make,
                             .modifiers = static_cast<std::uint8_t>(flags.bits & kModifierBits),
                             .typing_code = keypad_code_.value_or(0) != 0});
}

void KeyboardController::Press(KeyPlace place, bool repeated) {
  const ShiftFlags flags = Flags();
  if (BitOf(kModifierKeys, place)) {
    if (!repeated) switch_armed_ = flags.Ctrl() && flags.Shift() && !flags.Alt();
    return;
  }
  switch_armed_ = false;
  if (const std::uint8_t lock = BitOf(kLocks, place)) {
    if (!repeated) locks_ ^= lock;
  } else if (const std::optional<int> digit = PadDigitAt(place); digit && flags.Alt()) {
    keypad_code_ = keypad_code_.value_or(0) * 10 + *digit;
  } else if (const std::optional<KeyPress> press = TranslateKey(place, flags, layout_)) {
    keypad_code_.reset();
    // A held key repeats faster than a program may act on it. A repeat waits for the program to
    // take what came before, so that nothing goes on once the key is let go.
    if (repeated && state_.keys.Peek()) return;
    Enter(*press);
  }
}

void KeyboardController::Release(KeyPlace place) {
  if (BitOf(kModifierKeys, place) && std::exchange(switch_armed_, false)) {
    SwitchLayout(IsHeld(place::kRightCtrl));
  }
  held_.reset(IndexOf(place));
  if (Flags().Alt()) return;
  if (const char code = std::exchange(keypad_code_, std::nullopt).value_or(0)) {
    Enter({code, 0, Flags()});
  }
}

void KeyboardController::SwitchLayout(bool right_ctrl) {
  if (right_ctrl) {
    last_cyrillic_ = last_cyrillic_ == Layout::kRussian ? Layout::kUkrainian : Layout::kRussian;
  }
  layout_ = right_ctrl || layout_ == Layout::kEnglish ? last_cyrillic_ : Layout::kEnglish;
  on_layout_switch_(layout_);
}

void KeyboardController::Enter(const KeyPress& press) {
  last_key_time_ = state_.time.Now();
  state_.keys.Put(press);
}

bool KeyboardController::IsHeld(KeyPlace place) const { return held_[IndexOf(place)]; }

ShiftFlags KeyboardController::Flags() const {
  ShiftFlags flags{locks_};
  for (const FlagKey& modifier : kModifierKeys) {
    if (IsHeld(modifier.place)) flags.bits |= modifier.bit;
  }
  return flags;
}

}  // namespace platform
