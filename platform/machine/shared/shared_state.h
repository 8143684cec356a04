// The part of the machine that a program touches without a round trip. Under the host it lies in
// shared memory, so it holds no pointers.
#pragma once

#include <atomic>

#include "platform/api/mouse.h"
#include "platform/api/picture.h"
#include "platform/machine/drives/dos_files.h"
#include "platform/machine/frame.h"
#include "platform/machine/shared/key_buffer.h"
#include "platform/machine/shared/time_base.h"

namespace platform {

struct MouseState {
  std::atomic<int> column = 1;
  std::atomic<int> row = 1;
  std::atomic<MouseButtons> held = 0;
  std::atomic<MouseButtons> presses = 0;
  std::atomic<bool> pointer_shown = false;
};

// What a resident shows in place of the text screen. It draws only while the host waits for it.
struct SharedPicture {
  void Show(const Picture& next) {
    pixels = next;
    shown = true;
    ++edition;
  }
  void Hide() { shown = false; }

  Picture pixels;
  bool shown = false;
  std::uint32_t edition = 0;
};

struct SharedState {
  // The frame with the mouse pointer drawn into it.
  Frame VisibleFrame() const {
    constexpr Attribute kPointerMask = 0x77;
    Frame visible = frame;
    const Position pointer = {mouse.column, mouse.row};
    if (mouse.pointer_shown && IsOnScreen(pointer)) visible.At(pointer).attribute ^= kPointerMask;
    return visible;
  }

  Frame frame;
  SharedPicture picture;
  KeyBuffer keys;
  std::atomic<std::uint8_t> shift_flags = 0;
  MouseState mouse;
  TimeBase time;
  CurrentDirectories directories;
  // The row on which the machine shows a message of its own, such as that a program crashed; 0
  // for none. What the host lays over the screen must not hide it.
  std::atomic<int> message_row = 0;
};

}  // namespace platform
