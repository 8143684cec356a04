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

}  // namespace filemanager
