// The commands that lay a text out, print it, and change its encoding.
#pragma once

#include "editor/desk/documents.h"
#include "editor/desk/text_window.h"
#include "editor/files/param_file.h"
#include "editor/ui/console.h"

namespace editor {

class FormatCommands {
 public:
  FormatCommands(Console& console, platform::Files& files, const platform::Clock& clock,
                 TextWindows& windows, Documents& documents, UParameters& parameters)
      : console_(console),
        files_(files),
        clock_(clock),
        windows_(windows),
        documents_(documents),
        parameters_(parameters) {}

  // `key` chooses the alignment.
  void AlignBlock(Key key);
  void EditParameters();
  void FormatIntoPages();
  void RemoveMarkers();
  void Print();
  // The converted text goes into the pocket.
  void ConvertEncoding();

 private:
  LineStore& Text() { return windows_.Current().text; }
  void Redraw() { console_.display.RedrawWindow(windows_.Current()); }

  Console& console_;
  platform::Files& files_;
  const platform::Clock& clock_;
  TextWindows& windows_;
  Documents& documents_;
  UParameters& parameters_;
};

}  // namespace editor
