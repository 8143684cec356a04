// Opening and closing windows. Each one saves what lies under it, so they close in the reverse
// order of opening.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "filemanager/windows/screen_window.h"
#include "platform/api/keyboard.h"
#include "platform/api/screen.h"

namespace windows {

using TitleSpeaker = std::function<void(std::string_view title)>;

// What a window does with the keys that wait when its title has been spoken. One that asks drops
// them, so that none is taken for an answer unheard; one that only tells keeps them for whatever
// takes keys next, as the user typed on.
enum class TypeAhead { kDropped, kKept };

// What became of the area under a window. The window itself opens or closes all the same.
enum class WindowError { kNone = 0, kNoFreeSlot = 262, kNothingSaved = 263, kOutOfOrder = 265 };

class WindowStack {
 public:
  // A window beyond these is drawn, but stays on the screen when it is closed.
  static constexpr std::size_t kMaxSavedAreas = 20;

  WindowStack(platform::Screen& screen, platform::Keyboard& keyboard, TitleSpeaker say_title);

  // Moves the window's corner onto the screen and draws it empty, unless it is open already. Then
  // speaks the title.
  WindowError OpenWindow(ScreenWindow& window, TypeAhead type_ahead = TypeAhead::kDropped);
  // Closes the window. What lay under it comes back only if it is the one opened last.
  WindowError RestoreWindowArea(ScreenWindow& window);

 private:
  struct SavedCell {
    platform::Position at;
    platform::Cell cell;
  };

  WindowError SaveWindowArea(ScreenWindow& window);

  platform::Screen& screen_;
  platform::Keyboard& keyboard_;
  TitleSpeaker say_title_;
  std::vector<std::vector<SavedCell>> areas_;
};

// A window that is open for one scope.
class [[nodiscard]] ScopedWindow {
 public:
  ScopedWindow(WindowStack& stack, ScreenWindow& window) : stack_(stack), window_(window) {
    stack_.OpenWindow(window_);
  }
  ~ScopedWindow() { stack_.RestoreWindowArea(window_); }
  ScopedWindow(const ScopedWindow&) = delete;
  ScopedWindow& operator=(const ScopedWindow&) = delete;

 private:
  WindowStack& stack_;
  ScreenWindow& window_;
};

}  // namespace windows
