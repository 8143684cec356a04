// What every list and dialog works with: the screen and its windows, the voice and the keys.
#pragma once

#include "filemanager/lists/key_reader.h"
#include "filemanager/windows/window_stack.h"
#include "platform/api/screen.h"
#include "speech/engine.h"

namespace filemanager {

struct Console {
  platform::Screen& screen;
  windows::WindowStack& windows;
  speech::Engine& voice;
  KeyReader& keys;
};

// Sets them up on the machine, and keeps them for one run.
class ConsoleOwner {
 public:
  explicit ConsoleOwner(const platform::Services& machine);

  Console Get() { return {screen_, windows_, voice_, keys_}; }

 private:
  platform::Screen& screen_;
  speech::Engine voice_;
  KeyReader keys_;
  windows::WindowStack windows_;
};

}  // namespace filemanager
