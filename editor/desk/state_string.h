// A window's state as one line of t.par: "|file|18 numbers of its position|%|11 settings|". Either
// part may be missing.
#pragma once

#include <string>
#include <string_view>

#include "editor/desk/text_window.h"
#include "editor/ui/typist.h"

namespace editor {

struct WindowSettings {
  // The window's own.
  bool word_wrap = true;
  bool editor_mode = true;
  PagingMode paging = PagingMode::kScreen;

  // Those of the whole editor while the window is the current one.
  Echo echo;
  bool second_language = false;
  bool capitals_indicator = false;
  int punctuation = 1;  // 1: signs are read as pauses; otherwise they are named.
  bool spaces = false;
  int tempo = 2;
  int voice = 0;
};

std::string FileNameIn(std::string_view state);
WindowSettings SettingsIn(std::string_view state);
// What does not fit the window's text falls back to its start, or to no block.
void RestoreWindowState(TextWindow& window, std::string_view state);

// The position part alone.
std::string SaveWindowState(const TextWindow& window);
// Gives `state` with this settings part.
std::string SaveWindowSettings(std::string_view state, const WindowSettings& settings);

}  // namespace editor
