// The user's screen and keyboard: a window or a terminal. A front end has the main thread to
// itself, so a slow display never holds up speech; the machine runs on another.
#pragma once

#include <functional>

#include "platform/api/picture.h"
#include "platform/machine/frame.h"
#include "platform/machine/input_event.h"

namespace platform {

using InputHandler = std::function<void(const InputEvent&)>;

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // Hands on input and draws frames until Stop. Sleeps while there is neither.
  virtual void Run(const InputHandler& on_input) = 0;

  // These are called from the machine's thread, also before Run, and return at once.
  virtual void Show(const Frame& frame) = 0;
  virtual void Stop() = 0;

  // A resident's picture stands in place of the frame until the next Show.
  virtual bool CanShowPictures() const { return false; }
  virtual void ShowPicture(const Picture&) {}
};

}  // namespace platform
