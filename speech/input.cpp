/*
 * Merges keyboard, mouse and queued keys into one stream. GetInput does a single look, and both
 * waiting calls repeat it between waits for input. Each look first compares the lock keys with a
 * remembered state and speaks the differences through the engine. PollKey passes over the mouse
 * and the queue and compares with a state of its own.
 */
#include "speech/input.h"

#include "base/code_page.h"

namespace speech {
namespace {

using platform::Key;
using platform::ShiftFlags;

struct Lock {
  std::uint8_t flag;
  std::string_view on;
  std::string_view off;
};

// The table's order is the order of announcement when several locks have changed.
constexpr Lock kLocks[] = {
    {ShiftFlags::kCapsLock, "Больши+е."_cp, "Ма+лые."_cp},
    {ShiftFlags::kNumLock, "Ци+фры."_cp, "Курсо+р."_cp},
    {ShiftFlags::kScrollLock, "Со скро+ллингом."_cp, "Без скроллинга."_cp},
};

struct ShiftCode {
  Key key;
  Key shifted;
};

constexpr ShiftCode kShiftCodes[] = {
    {Key::kLeft, kShiftLeft}, {Key::kRight, kShiftRight}, {Key::kUp, kShiftUp},
    {Key::kDown, kShiftDown}, {Key::kDel, kShiftDel},     {Key::kBackspace, kShiftBackspace},
};

constexpr Arrows kCtrlMotion = {Ctrl(Key::kLeft), Ctrl(Key::kRight), kCtrlMotionUp,
                                kCtrlMotionDown};

}  // namespace

// Members are initialised in the order of their declaration, so input_locks_ must stay declared
// before poll_locks_, which copies it.
Input::Input(Engine& engine, platform::Keyboard& keyboard, platform::Mouse& mouse,
             const InputOptions& options)
    : engine_(engine),
      keyboard_(keyboard),
      mouse_(mouse, {options.motion, kCtrlMotion}),
      shift_codes_(options.shift_codes),
      input_locks_(keyboard.Flags()),
      poll_locks_(input_locks_) {}

std::optional<Key> Input::GetInput(const ButtonKeyTable& buttons) {
  // Comes before TakeKey, so a key that cuts the announcement is still in the buffer to be
  // returned below.
  AnnounceLocks(input_locks_);
  // Polled even when a key then wins; that mouse event is used up and not kept for the next call.
  const std::optional<Key> mouse_key = mouse_.Poll(buttons, keyboard_.Flags());
  const auto press = keyboard_.TakeKey();
  last_flags_ = press ? press->flags : keyboard_.Flags();
  if (press) return WithShiftCode(press->Meaning(), press->flags);
  // A button without a key yields to a queued key, and its Key::kNone is returned only when the
  // queue is empty.
  if (mouse_key.value_or(Key::kNone) != Key::kNone || pending_keys_.empty()) return mouse_key;
  const Key pending = pending_keys_.front();
  pending_keys_.pop_front();
  return pending;
}

Key Input::WaitForKey(const ButtonKeyTable& buttons) {
  // Looks before it waits, so a queued key is returned at once.
  for (;; keyboard_.WaitForInput()) {
    if (const auto key = GetInput(buttons)) return *key;
  }
}

std::optional<Key> Input::WaitForKeyUntil(platform::Instant deadline,
                                          const ButtonKeyTable& buttons) {
  // The body runs before the deadline is tested, so even a deadline already past gets one look.
  do {
    if (const auto key = GetInput(buttons)) return key;
  } while (keyboard_.WaitForInput(deadline));
  return std::nullopt;
}

std::optional<Key> Input::PollKey() {
  AnnounceLocks(poll_locks_);
  const auto press = keyboard_.TakeKey();
  return press ? std::optional(press->Meaning()) : std::nullopt;
}

void Input::AnnounceLocks(ShiftFlags& announced) {
  for (const Lock& lock : kLocks) {
    // Flags are read anew for each lock, because the announcement before it takes time and a lock
    // may be switched meanwhile.
    const bool on = keyboard_.Flags().bits & lock.flag;
    if (on == bool(announced.bits & lock.flag)) continue;
    // Flips just this bit in the caller's memory, which then agrees with the keyboard, so the
    // change is spoken once.
    announced.bits ^= lock.flag;
    engine_.SayMessage(on ? lock.on : lock.off);
  }
}

Key Input::WithShiftCode(Key key, ShiftFlags flags) const {
  if (!flags.Shift()) return key;
  // With Shift the keypad's Ins arrives as its digit.
  if (key == Key::kIns || key == platform::CharacterKey('0')) return kShiftIns;
  // Shift-Left becomes kShiftLeft; a key missing from the table, or any key with the option off,
  // passes unchanged.
  const ShiftCode* code = shift_codes_ ? platform::FindBinding(kShiftCodes, key) : nullptr;
  return code ? code->shifted : key;
}

}  // namespace speech
