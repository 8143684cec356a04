// Looking words up in a dictionary of plain text files, one for each Latin initial.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/ui/browser.h"
#include "editor/ui/console.h"
#include "editor/ui/help_window.h"
#include "platform/api/files.h"

namespace editor {

class Dictionary {
 public:
  // With an empty `directory` there is no dictionary until the user names one.
  Dictionary(Console& console, HelpWindow& help, Browser& browser, platform::Files& files,
             std::string& directory_history, std::string_view directory);

  // The word at the cursor, or the part of it before the cursor.
  void LookUpAtCursor(const LineStore& text, bool whole_word);
  void LookUpTypedWords();
  // Tells whether the user ended it with Enter.
  bool AskDirectory();

 private:
  enum class Outcome { kStopped, kExhausted, kNoFile, kNoWord };

  Outcome DictLookup(std::string_view word);
  // Sets `shown` when the file had an entry.
  Outcome SearchFile(char letter, const std::string& key, bool& shown);
  // False when the user wants no more.
  bool ShowDictEntry(const std::vector<std::string>& lines, const std::string& key);
  void SetDirectory(std::string_view directory);

  Console& console_;
  HelpWindow& help_;
  Browser& browser_;
  platform::Files& files_;
  std::string& directory_history_;
  std::string directory_;
};

}  // namespace editor
