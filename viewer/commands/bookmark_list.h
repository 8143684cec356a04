// The list of one document's bookmarks, and all that can be done from it. It lives for one visit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "viewer/dialogs/file_questions.h"
#include "viewer/document/doc_window.h"
#include "viewer/stored/bookmark_file.h"

namespace viewer {

class BookmarkList {
 public:
  BookmarkList(const WidgetKit& kit, platform::Files& files, FileQuestions& questions,
               const ViewerSettings& settings, DocWindow& window);

  void Run();

 private:
  struct Entry {
    BookmarkRecord record;
    // Its index in `main_`. An entry of the additional file has one only as a copy of a record
    // there.
    std::optional<std::size_t> place;
  };

  bool Load();
  KeyEvent Choose();
  std::string Label(const BookmarkRecord& record) const;
  // Gives whether the list stays open.
  bool Handle(const KeyEvent& event);
  void FunctionMenu();

  void GoToBookmark();
  bool AddBookmark();
  std::optional<std::string> AskName();
  void RelayBookmark();
  void DeleteBookmark();
  // The place of the current entry, if it has one and the user agrees.
  std::optional<std::size_t> Confirm(std::string_view question);

  void SaveToFile();
  void ReadFromFile();
  std::string OwnFileName() const;
  bool IsUsable(std::string_view path) const;

  const WidgetKit& kit_;
  platform::Files& files_;
  FileQuestions& questions_;
  const ViewerSettings& settings_;
  DocWindow& window_;
  std::string additional_file_;
  Bookmarks main_;  // All of RQ.VBM.
  std::vector<Entry> entries_;
  int current_ = 0;
};

}  // namespace viewer
