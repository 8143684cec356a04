// The editor's three texts, which share one area of the screen.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/code_page.h"
#include "editor/files/file_name.h"
#include "editor/files/param_file.h"
#include "editor/ui/pane.h"

namespace editor {

// The first line of a text that is a list of files.
inline constexpr base::Literal kFileListHead = "Список_файлов: "_cp;
// The name of the pocket's own text, the clipboard.
inline constexpr std::string_view kPocketFile = "KARMAN.TXT";

struct TextWindow : Pane {
  TextWindow() : Pane{.frame = TextFrame()} {}

  // Otherwise the keys only move, mark and read.
  bool IsEdited() const { return editor_mode && text.kind == StoreKind::kText; }
  bool HoldsFileList() const { return text.LineText(1) == kFileListHead; }

  FileName name;
  bool editor_mode = true;
  // The full path of a file of which the text holds only a part, and which it must never replace.
  std::string incomplete_source;
  // The working copy last written or loaded, which holds this text and no other.
  std::string copy_in_use;
  // A copy that the record does not name, which the text was loaded from: while the text is as it
  // came, that file holds it, and no copy of the editor's own is needed.
  std::string loaded_copy;
  // A timed copy that could be written nowhere is said once, until one is written again.
  bool copy_failure_said = false;
};

struct TextWindows {
  static constexpr int kPocket = 0;
  static constexpr int kFirst = 1;

  TextWindow& Current() {
    return CurrentWindow == kPocket ? pocket : CurrentWindow == kFirst ? first : second;
  }

  // Unless it is the clipboard, or the file that filled it at the start, the pocket holds a file
  // that the user has opened in it, and that text is kept as a window's is.
  bool PocketHoldsOpenedFile() const {
    return !pocket.name.IsEmpty() && pocket.name.typed != kPocketFile &&
           pocket.name.path != pocket_file.path;
  }

  TextWindow pocket;  // The clipboard.
  TextWindow first;
  TextWindow second;     // It shows the file of one of the slots 2 to 9.
  FileName pocket_file;  // The one that filled the pocket at the start.
  // The files of the slots of window 2: a state string has the name as it was typed, and these
  // remember where it led. Window 2 holds them all, though it shows one at a time.
  std::array<FileName, kLastSlot + 1> slot_files;
  int CurrentWindow = kFirst;
  int Window2Slot = 2;
  // Then slot 1 keeps its file and position when the editor ends.
  bool Window1FromCommandLine = false;
};

}  // namespace editor
