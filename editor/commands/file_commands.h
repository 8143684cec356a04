// The commands that open, name and save the current window's text. None of them replaces the text
// before the user has been asked to save it and the new one has been read.
#pragma once

#include "editor/desk/documents.h"
#include "editor/desk/text_window.h"
#include "editor/ui/browser.h"
#include "editor/ui/console.h"

namespace editor {

Prompt FileNamePrompt();

class FileCommands {
 public:
  FileCommands(Console& console, platform::Files& files, TextWindows& windows, Documents& documents,
               Browser& browser)
      : console_(console),
        files_(files),
        windows_(windows),
        documents_(documents),
        browser_(browser) {}

  // In a list of files, the first three all ask for the name of one of them.
  void OpenFromBrowser();
  void OpenByName();
  void LoadWorkCopy();
  void OpenByMask();
  void OpenCollection();
  void StartNewText();
  void StartNewFile();

  void Rename();
  void SaveAtOnce();
  void SaveAs();
  void SavePocket();
  void WriteWorkCopy();

 private:
  struct NameAnswer {
    Key key;
    FileName name;  // The one offered, unless another was entered.
  };

  TextWindow& Window() { return windows_.Current(); }
  NameAnswer AskFileName();
  bool Browse();
  bool Open(const FileName& name);
  void SaveUnder(const FileName& name);
  void ShowName();
  void ShowNewText();

  Console& console_;
  platform::Files& files_;
  TextWindows& windows_;
  Documents& documents_;
  Browser& browser_;
};

}  // namespace editor
