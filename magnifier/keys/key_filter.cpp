/*
 * Sorts raw keys three ways: passed on to the application, caught as a hot key, or queued for the
 * running command. Modifier keys and key releases pass through in either state. A caught command
 * waits in command_ until TakeCommand fetches it, and keys are queued only while a Capture lives.
 */
#include "magnifier/keys/key_filter.h"

#include "platform/api/layouts.h"

namespace magnifier {
namespace {

using platform::ShiftFlags;
namespace place = platform::place;

constexpr std::size_t kQueueCapacity = 7;

int ModifierBitOf(std::uint8_t scan) {
  switch (scan) {
    case place::kRightShift.scan: return ShiftFlags::kRightShift;
    case place::kLeftShift.scan: return ShiftFlags::kLeftShift;
    case place::kLeftCtrl.scan: return ShiftFlags::kCtrl;
    case place::kLeftAlt.scan: return ShiftFlags::kAlt;
    default: return 0;
  }
}

}  // namespace

bool KeyFilter::Swallows(const platform::RawKey& key) {
  if (const int bit = ModifierBitOf(key.scan)) {
    own_modifiers_ = key.make ? own_modifiers_ | bit : own_modifiers_ & ~bit;
    return false;
  }
  if (!key.make) return false;

  const auto scan = static_cast<Scan>(key.scan);
  if (!capturing_) {
    return CatchHotKey({settings_.OwnModifiers ? own_modifiers_ : key.modifiers, scan},
                       key.typing_code);
  }
  // A full queue drops the new key, the eighth unread one, but it is still kept from the
  // application.
  if (queue_.size() < kQueueCapacity) queue_.push_back(scan);
  return true;
}

// The queue must not be empty, so ask KeyWaiting first.
Scan KeyFilter::TakeKey() {
  const Scan key = queue_.front();
  queue_.pop_front();
  return key;
}

bool KeyFilter::CatchHotKey(Combination pressed, bool typing_code) {
  // The keypad's 0 is Ins, and must not wake the magnifier in the middle of a character's code.
  if (settings_.MagnifierOff && typing_code && !settings_.OwnModifiers) return false;

  for (std::size_t i = 0; i < settings_.hot_keys.size(); ++i) {
    const Command command = kHotKeyCommands[i].command;
    const bool live = !settings_.MagnifierOff || command.action == Action::kZoomOn;
    if (!live || settings_.hot_keys[i] != pressed) continue;
    // A further hot key before TakeCommand is swallowed but has no effect.
    if (!command_) command_ = command;
    return true;
  }
  return false;
}

}  // namespace magnifier
