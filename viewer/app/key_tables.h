// Which key does what.
#pragma once

#include <span>

#include "viewer/app/command.h"

namespace viewer {

struct KeyBinding {
  Key key;
  Held held;
  Command command;
  bool signals_end = false;  // The command has a dialog, and a signal tells that the text is back.
  std::string_view announcement;
};

// In each, the first row that fits counts.
std::span<const KeyBinding> MainKeys();
// The keys that follow Ctrl+K.
std::span<const KeyBinding> BlockKeys();

}  // namespace viewer
