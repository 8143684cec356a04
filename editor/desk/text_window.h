// The editor's three texts, which share one area of the screen.
#pragma once

#include <string>
#include <string_view>

#include "base/code_page.h"
#include "editor/files/file_name.h"
#include "editor/ui/pane.h"

namespace editor {

// The first line of a text that is a list of files.
inline constexpr base::Literal kFileListHead = "Список_файлов: "_cp;

struct TextWindow : Pane {
  TextWindow() : Pane{.frame = TextFrame()} {}

  // Otherwise the keys only move, mark and read.
  bool IsEdited() const { return editor_mode && text.kind == StoreKind::kText; }
  bool HoldsFileList() const { return text.LineText(1) == kFileListHead; }

  FileName name;
  bool editor_mode = true;
  // The full path of a file of which the text holds only a part, and which it must never replace.
  std::string incomplete_source;
  // The working copy last written or loaded, which a new name leaves behind.
  std::string copy_in_use;
  // Then its earlier copy as a text without a name goes once it is saved under one.
  bool began_nameless = false;
};

struct TextWindows {
  static constexpr int kPocket = 0;
  static constexpr int kFirst = 1;

  TextWindow& Current() {
    return CurrentWindow == kPocket ? pocket : CurrentWindow == kFirst ? first : second;
  }

  TextWindow pocket;  // The clipboard.
  TextWindow first;
  TextWindow second;     // It shows the file of one of the slots 2 to 9.
  FileName pocket_file;  // The one that filled the pocket at the start.
  int CurrentWindow = kFirst;
  int Window2Slot = 2;
  // Then slot 1 keeps its file and position when the editor ends.
  bool Window1FromCommandLine = false;
};

}  // namespace editor
