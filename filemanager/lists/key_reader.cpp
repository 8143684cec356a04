/*
 * Puts the mouse pointer on the cursor for a wait, takes the key from the speech input and toggles
 * the pointer again; polling leaves the pointer alone.
 */
#include "filemanager/lists/key_reader.h"

namespace filemanager {
namespace {

constexpr int kPointerMask = 7;

}  // namespace

// `pointer_` is built from `input_`, so the class must declare `input_` before it.
KeyReader::KeyReader(const platform::Services& machine, speech::Engine& voice)
    : keyboard_(machine.keyboard),
      clock_(machine.clock),
      driver_(machine.speech),
      input_(voice, machine.keyboard, machine.mouse),
      pointer_(machine.screen, input_.Mouse()) {
  pointer_.SetPointerMask(kPointerMask);
}

Key KeyReader::WaitForKey(platform::Position cursor) {
  pointer_.MoveMouseCursor(cursor);
  const Key key = input_.WaitForKey();
  pointer_.ToggleMouseCursor();
  return key;
}

std::optional<Key> KeyReader::WaitForKey(platform::Position cursor, platform::Duration& patience) {
  const platform::Instant deadline = clock_.Now() + patience;
  pointer_.MoveMouseCursor(cursor);
  const std::optional<Key> key = input_.WaitForKeyUntil(deadline);
  pointer_.ToggleMouseCursor();
  // Zero or less once the deadline has passed.
  patience = deadline - clock_.Now();
  return key;
}

std::optional<Key> KeyReader::PollKey(platform::Duration patience) {
  const platform::Instant deadline = clock_.Now() + patience;
  std::optional<Key> key = input_.PollKey();
  // Without patience the deadline is already reached, so the first look is the only one.
  while (!key && clock_.Now() < deadline && keyboard_.WaitForInput(deadline)) {
    key = input_.PollKey();
  }
  return key;
}

}  // namespace filemanager
