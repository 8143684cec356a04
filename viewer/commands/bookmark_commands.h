// The two ways to the bookmarks: the list of one document's, and the purge of them all.
#pragma once

#include "viewer/dialogs/file_questions.h"
#include "viewer/document/doc_window.h"

namespace viewer {

class BookmarkCommands {
 public:
  BookmarkCommands(const WidgetKit& kit, platform::Files& files, FileQuestions& questions,
                   const ViewerSettings& settings)
      : kit_(kit), files_(files), questions_(questions), settings_(settings) {}

  // Does nothing when the document's file is gone.
  void ShowList(DocWindow& window);
  void PurgeBookmarks();

 private:
  const WidgetKit& kit_;
  platform::Files& files_;
  FileQuestions& questions_;
  const ViewerSettings& settings_;
};

}  // namespace viewer
