/*
 * Opens a new BookmarkList for one document, or clears stale records out of the main bookmark file
 * once the user agrees.
 */
#include "viewer/commands/bookmark_commands.h"

#include "viewer/commands/bookmark_list.h"
#include "viewer/ui/boxes.h"

namespace viewer {

void BookmarkCommands::ShowList(DocWindow& window) {
  if (files_.IsFile(window.paths.file))
    BookmarkList(kit_, files_, questions_, settings_, window).Run();
}

void BookmarkCommands::PurgeBookmarks() {
  if (!YesNoBox(kit_, "     Отчистить файл закладок?     "_cp)) return;
  base::Result<Bookmarks> bookmarks = ReadBookmarks(files_, MainBookmarkFile());
  // An absent file is an error here, whatever ReadBookmarks gave for it.
  if (!bookmarks || !files_.IsFile(MainBookmarkFile()))
    return ShowError(kit_, Error::kBookmarkFile);
  const std::size_t removed = RemoveStaleBookmarks(files_, *bookmarks);
  // With nothing removed the file is not rewritten, and the notice says 0.
  if (removed > 0 && base::Failed(WriteMainBookmarks(files_, *bookmarks))) {
    return ShowError(kit_, Error::kBookmarkFile);
  }
  NoticeBox(kit_, "     Удалено "_cp + std::to_string(removed) + " закладок     "_cp);
}

}  // namespace viewer
