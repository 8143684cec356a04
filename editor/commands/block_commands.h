// The block commands, and the exchange of blocks with the pocket, the collection and files.
#pragma once

#include <optional>
#include <string_view>

#include "editor/desk/documents.h"
#include "editor/desk/text_window.h"
#include "editor/text/blocks.h"
#include "editor/ui/browser.h"
#include "editor/ui/console.h"

namespace editor {

// Collects blocks for the length of one run.
inline constexpr std::string_view kCollectionFile = "C:\\TALK\\copilka.txt";

class BlockCommands {
 public:
  BlockCommands(Console& console, platform::Files& files, TextWindows& windows,
                Documents& documents, Browser& browser)
      : console_(console),
        files_(files),
        windows_(windows),
        documents_(documents),
        browser_(browser) {}

  // False when the key is no block key, or one that would change a text that is only viewed.
  bool HandleKey(Key key);

  void ReadAloud();
  void GoToStart();
  void GoToEnd();

  void AddBlockToCollection();
  void AddTextToCollection();
  void InsertCollection();
  void WriteToFile();
  void InsertFromFile();

 private:
  LineStore& Text() { return windows_.Current().text; }
  void MarkBegin();
  void MarkEnd();
  void PutInPocket();
  void Copy();
  void Move();
  void Delete();
  void InsertPocket();

  void Report(BlockResult result, std::string_view success);
  // Says so when there is none.
  std::optional<LineStore> TakeBlock();
  void GoTo(Place place);
  void AddToCollection(const LineStore& lines);
  std::optional<FileName> AskFile(const Prompt& prompt);
  SaveOutcome WriteBlock(const LineStore& block, const FileName& name);
  void InsertFile(std::string_view path);

  Console& console_;
  platform::Files& files_;
  TextWindows& windows_;
  Documents& documents_;
  Browser& browser_;
};

}  // namespace editor
