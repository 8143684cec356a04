// The ways in which the manager waits for its user. The mouse pointer stands on the cursor, and is
// on the screen only during a wait, so that nothing is ever painted over it.
#pragma once

#include <optional>

#include "platform/api/services.h"
#include "speech/basics/cursors.h"
#include "speech/input.h"

namespace filemanager {

using platform::Key;

class KeyReader {
 public:
  KeyReader(const platform::Services& machine, speech::Engine& voice);

  Key WaitForKey(platform::Position cursor);
  // Gives nothing once `patience` is used up. The time waited is taken off it.
  std::optional<Key> WaitForKey(platform::Position cursor, platform::Duration& patience);
  // The keyboard alone, with its plain codes. Without patience it only looks.
  std::optional<Key> PollKey(platform::Duration patience = {});
  // Only looks, for a loop that runs on by itself.
  std::optional<Key> GetInput() { return input_.GetInput(); }

  // Whether Shift was held with the last input.
  bool ShiftPressed() const { return input_.LastFlags().Shift(); }
  bool KeyWaiting() const { return keyboard_.KeyWaiting(); }
  void FlushKeys() { keyboard_.FlushKeys(); }

  // A silence between two phrases. A key ends it, and stays waiting.
  void Pause(platform::Duration duration) { driver_.Pause(duration); }

 private:
  platform::Keyboard& keyboard_;
  platform::Clock& clock_;
  platform::SpeechDriver& driver_;
  speech::Input input_;
  speech::MouseCursor pointer_;
};

}  // namespace filemanager
