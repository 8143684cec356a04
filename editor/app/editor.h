// The running editor: its texts, its commands, and which key and menu item leads to which.
#pragma once

#include <optional>

#include "editor/commands/block_commands.h"
#include "editor/commands/disk_commands.h"
#include "editor/commands/file_commands.h"
#include "editor/commands/format_commands.h"
#include "editor/commands/search_commands.h"
#include "editor/desk/desk.h"
#include "editor/desk/documents.h"
#include "editor/desk/language_files.h"
#include "editor/desk/options.h"
#include "editor/desk/settings.h"
#include "editor/ui/dictionary.h"
#include "editor/ui/menu.h"
#include "platform/api/services.h"

namespace editor {

class Editor {
 public:
  Editor(const platform::Services& services, Console& console, LanguageFiles& languages,
         const Options& options, MenuArchive menus);

  // Until the user leaves. When the machine closes instead, every changed text gets a working copy.
  void Run();

 private:
  // editor.cpp: from the start to the end.
  void Start();
  // Gives the key with which the user leaves.
  Key MainLoop();
  void WriteTimedCopies();
  void Finish(bool keep_state);
  // Ignores a switch that would have the editor write over one of its texts.
  bool IgnoresSwitchOverText(std::string_view name, const FileName& file);
  void WriteCursorPlaceFile();

  // editor_keys.cpp: a key goes first to WindowKeys, and what is left of it to EditKeys. Each gives
  // the key that it ended with, which may be the second of two.
  Key HandleKey(Key key);
  Key WindowKeys(Key key);
  Key EditKeys(Key key);
  void FinishKey(Key key);
  Key AwaitSecondKey(const Signal& signal, Duration pause);
  void ShowHelp();

  // editor_menus.cpp
  void RunMenu(int (Menu::*show)());
  void RunMenuCommand(int code);
  void RunKeyOfCommand(int code);

  TextWindow& Window() { return windows_.Current(); }

  const platform::Services& services_;
  Console& console_;
  LanguageFiles& languages_;
  const Options& options_;
  FileName bookmark_file_;
  const FileName param_file_;
  ParamFile params_;
  TextWindows windows_;

  HelpWindow help_;
  Menu menu_;
  Browser browser_;
  Dictionary dictionary_;

  Settings settings_;
  Documents documents_;
  Desk desk_;
  SearchCommands search_;
  BlockCommands blocks_;
  FileCommands files_;
  DiskCommands disk_;
  FormatCommands format_;
};

}  // namespace editor
