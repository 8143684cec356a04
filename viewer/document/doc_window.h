// An open document with the user's place in it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/dos_path.h"
#include "viewer/document/dbf_table.h"
#include "viewer/ui/display.h"

namespace viewer {

inline constexpr Rect kFullWindow{1, 2, 80, 25};
// Inside the frame.
inline constexpr int kMinWindowRows = 2;
inline constexpr int kMinWindowColumns = 20;

// Full paths. They differ only for a document that was converted to text.
struct DocumentPaths {
  std::string source;  // What the user opened.
  std::string file;    // What the lines are read from.
  std::string name;    // What the window goes by in bookmarks, last positions and lists.
};

struct DocWindow {
  std::string FileName() const { return std::string(base::FileNameOf(paths.name)); }
  // Null for a text.
  DbfTable* Table() const { return dynamic_cast<DbfTable*>(document.get()); }

  LineNumber LineCount() const { return document->LineCount(); }
  std::string GetLine(LineNumber line) const { return document->GetLine(line); }
  std::string CurrentText() const { return GetLine(CurrentLine); }
  bool AtLastLine() const { return CurrentLine >= LineCount(); }
  bool BlockMarked() const { return BlockBegin != 0 && BlockEnd != 0; }

  // A rectangle that is too small or leaves the room below the menu gives the full size.
  void SetWindowRect(const Rect& wanted) {
    const bool fits = wanted.InnerHeight() >= kMinWindowRows &&
                      wanted.InnerWidth() >= kMinWindowColumns && wanted.x1 >= kFullWindow.x1 &&
                      wanted.y1 >= kFullWindow.y1 && wanted.x2 <= kFullWindow.x2 &&
                      wanted.y2 <= kFullWindow.y2;
    rect = fits ? wanted : kFullWindow;
  }

  DocumentPaths paths;
  std::unique_ptr<Document> document;

  // Either may lie beyond the end: the document or the line may have become shorter.
  LineNumber CurrentLine = 1;
  int Column = 1;
  // 0 when not marked.
  LineNumber BlockBegin = 0;
  LineNumber BlockEnd = 0;
  std::string SearchString;
  Rect rect = kFullWindow;
};

}  // namespace viewer
