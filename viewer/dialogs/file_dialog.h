// A talking directory browser. It never changes the current directory or drive.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/dialogs/directory_listing.h"
#include "viewer/ui/widget_kit.h"

namespace viewer {

struct FileChoice {
  bool cancelled = false;
  // The marked files, or else the current one. None when there was nothing to choose from.
  std::vector<std::string> paths;
};

class FileDialog {
 public:
  FileDialog(const WidgetKit& kit, platform::Files& files) : kit_(kit), files_(files) {}

  // `pattern` is a mask, perhaps behind a directory. Without one the dialog opens where it was
  // left. Unless `may_leave`, the user is kept in and below that directory, and a file that is
  // alone in it is chosen without a question.
  FileChoice ChooseFile(std::string_view pattern, bool may_leave = true);

 private:
  FileChoice Browse();
  KeyEvent ReadKey();
  void Handle(const KeyEvent& event);
  std::vector<std::string> ChosenPaths() const;
  // False, and no change, when the directory cannot be read.
  bool List(const std::string& directory);
  // What the dialog ends with by itself, when the list leaves nothing to choose.
  std::optional<FileChoice> ForcedChoice() const;

  void Down() { MoveTo(current_ + 1); }
  void Up() { MoveTo(current_ - 1); }
  void First() { MoveTo(0); }
  void Last() { MoveTo(Count() - 1); }
  void FirstFile() { MoveTo(DirectoryCount()); }
  void LastDirectory() { MoveTo(DirectoryCount() - 1); }
  void MoveTo(int index);
  void ToggleMark();
  void ToggleHidden();
  void ToggleOrder();
  void EnterCurrent();
  void EnterParent();
  void LeaveForParent();
  void EnterRoot();
  void EnterDrive(char letter);

  // Gives the key that ended the search.
  KeyEvent QuickSearch();
  bool GoToPrefix(std::string_view prefix);

  void Draw();
  void DrawEntry(int index, int row);
  void SayCurrent();
  int Count() const { return static_cast<int>(entries_.size()); }
  int DirectoryCount() const;

  const WidgetKit& kit_;
  platform::Files& files_;
  ListingOptions options_;
  std::string directory_;
  std::string mask_;
  std::optional<std::string> confined_to_;
  Listing entries_;
  std::set<int> marked_;
  int current_ = 0;
  int top_ = 0;
};

}  // namespace viewer
