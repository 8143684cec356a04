// Turns the bytes that a terminal sends into keys and mouse events. A sequence that it does not
// know is dropped, never typed.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/input_event.h"

namespace platform {

// Mouse positions are the terminal's own, and may lie beyond the screen.
class InputDecoder {
 public:
  // The bytes may end anywhere; an unfinished sequence is kept for the next call. They are one
  // read, so each key after the first came with the key before it.
  std::vector<InputEvent> Feed(std::string_view bytes);

  // How long to wait for the rest of an unfinished sequence, if there is one.
  std::optional<std::chrono::milliseconds> Patience() const;
  // No more has come: what was kept is Esc or an Alt key after all, or else is dropped.
  std::vector<InputEvent> GiveUp();

 private:
  std::string unfinished_;
};

}  // namespace platform
