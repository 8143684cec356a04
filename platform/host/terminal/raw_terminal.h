// Takes over the terminal on standard input and output, and puts it back whatever happens.
#pragma once

#include "platform/host/terminal/frame_renderer.h"
#include "platform/host/wakeup.h"

namespace platform {

// While it exists every key is delivered as it is pressed, Ctrl+C included, and the user's own
// screen is set aside. There is one at a time, since it handles signals.
class RawTerminal {
 public:
  static bool Available();

  explicit RawTerminal(const Wakeup& on_resize);
  RawTerminal(const RawTerminal&) = delete;
  RawTerminal& operator=(const RawTerminal&) = delete;
  ~RawTerminal();

  TerminalSize Size() const;
};

}  // namespace platform
