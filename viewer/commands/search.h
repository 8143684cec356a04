// Finding a line by its text or by its number. The column stays as it is.
#pragma once

#include <optional>
#include <string>

#include "viewer/document/doc_window.h"
#include "viewer/ui/widget_kit.h"

namespace viewer {

class Search {
 public:
  Search(const WidgetKit& kit, platform::Files& files, SearchOptions& options)
      : kit_(kit), files_(files), options_(options) {}

  void NewSearch(DocWindow& window);
  // In the direction of the options.
  void SearchAgain(DocWindow& window) { SearchOn(window, OptionsDirection()); }
  void SearchOn(DocWindow& window, Direction direction);

  void GoToLine(DocWindow& window);

 private:
  Direction OptionsDirection() const {
    return options_.forward ? Direction::kForward : Direction::kBackward;
  }
  bool AskSearchText(DocWindow& window);
  void Find(DocWindow& window, LineNumber from, Direction direction);
  // The column at which the pattern is found.
  std::optional<int> Match(std::string line) const;
  bool UserGivesUp();
  void Announce(LineNumber line, int column);

  const WidgetKit& kit_;
  platform::Files& files_;
  SearchOptions& options_;
  std::string pattern_;  // Of the last search in any window; lower case unless the case matters.
};

}  // namespace viewer
