// Finding a context, and going to a line.
#pragma once

#include <optional>
#include <string>

#include "editor/desk/text_window.h"
#include "editor/files/param_file.h"
#include "editor/text/search.h"
#include "editor/ui/console.h"

namespace editor {

class SearchCommands {
 public:
  SearchCommands(Console& console, TextWindows& windows, Histories& histories);

  // Tells whether the user ended it with Enter.
  bool AskContext();
  void SetDirection(Direction direction) { direction_ = direction; }
  void SetMode(SearchMode mode) { mode_ = mode; }

  // A match at the cursor counts, unless the last search has just found it.
  void SearchAgain();
  void SearchFromCursor() { FindContext(windows_.Current().text.cursor); }

  void GoToLine();
  void GoToLineAndColumn();

 private:
  void FindContext(Place from);
  // Nothing when the user gives no answer; 0 for one that is no number.
  std::optional<int> AskNumber(std::string_view title, std::string_view what, std::string& history);
  std::optional<int> AskLine();
  void GoTo(Place place, bool exists);

  Console& console_;
  TextWindows& windows_;
  Histories& histories_;
  std::string context_;
  SearchMode mode_ = SearchMode::kExact;
  Direction direction_ = Direction::kDown;
};

}  // namespace editor
