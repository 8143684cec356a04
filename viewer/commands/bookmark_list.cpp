/*
 * Runs the bookmark list as a loop in which Load reads the files, Choose gives a key and Handle
 * acts on it and tells whether to go round again. Each round reads the files afresh, so a change
 * lasts only if it was written before the round ended. main_ holds all records of the main file
 * and is what gets written back. entries_ is the part of it that is shown, together with records
 * of the additional file, and current_ is an index into entries_.
 */
#include "viewer/commands/bookmark_list.h"

#include <limits>
#include <utility>

#include "base/text.h"
#include "viewer/sound/phrases.h"
#include "viewer/stored/file_access.h"
#include "viewer/stored/record_file.h"
#include "viewer/text/numbers.h"
#include "viewer/ui/boxes.h"
#include "viewer/ui/list_box.h"

namespace viewer {
namespace {

constexpr Rect kListFrame{21, 10, 60, 16};
constexpr Rect kNameFrame{28, 12, 53, 14};
constexpr Field kNameField{{29, 13}, kNameFrame.InnerWidth(), BookmarkRecord::kMaxNameLength};
constexpr std::size_t kLineWidth = 12;
// Stands for the last entry, whatever its index: the next Load cuts it down to the real one.
constexpr int kLastEntry = std::numeric_limits<int>::max();

}  // namespace

BookmarkList::BookmarkList(const WidgetKit& kit, platform::Files& files, FileQuestions& questions,
                           const ViewerSettings& settings, DocWindow& window)
    : kit_(kit), files_(files), questions_(questions), settings_(settings), window_(window) {
  // Without Auto_Add no second file is read until ReadFromFile names one.
  if (settings.Auto_Add) additional_file_ = OwnFileName();
}

void BookmarkList::Run() {
  const ScreenCopy behind = kit_.display.Copy();
  // The screen is put back in the loop's step, so this also happens after the continue below.
  for (bool open = true, announced = false; open && Load(); kit_.display.PutBack(behind)) {
    if (entries_.empty()) {
      // Refusing, cancelling the name or a failed write closes the empty list.
      open = YesNoBox(kit_, "   Закладок нет.  Вложить закладку?   "_cp) && AddBookmark();
      continue;
    }
    // exchange gives the old value, so the title is spoken only in the first round that has
    // entries.
    if (!std::exchange(announced, true)) kit_.voice.Say("Спи+сак закла+дак."_cp);
    const KeyEvent event = Choose();
    // The list is taken off first, so that the boxes opened by Handle stand over the document.
    kit_.display.PutBack(behind);
    open = Handle(event);
  }
  kit_.voice.Say("текст."_cp);
}

bool BookmarkList::Load() {
  base::Result<Bookmarks> main = ReadBookmarks(files_, MainBookmarkFile());
  if (!main) {
    ShowError(kit_, Error::kBookmarkFile, main.Error());
    return false;
  }
  main_ = std::move(*main);
  entries_.clear();
  const auto add = [&](const BookmarkRecord& record, std::optional<std::size_t> place) {
    if (record.BelongsTo(window_.paths.name, settings_.Global)) entries_.push_back({record, place});
  };
  for (std::size_t place = 0; place < main_.size(); ++place) add(main_[place], place);
  if (!additional_file_.empty()) {
    base::Result<Bookmarks> additional = ReadBookmarks(files_, additional_file_);
    if (!additional) {
      // Said once: the list goes on without the file.
      additional_file_.clear();
      kit_.SayNoAccess();
    }
    for (const BookmarkRecord& record : std::move(additional).ValueOr({})) {
      // Positions count from 1, so position 3 means main_[2]. Position 0 wraps round to a huge
      // index, which the size test below rejects. The line number is not compared, so a bookmark
      // that was relaid in the main file still counts as a copy.
      const std::size_t place = static_cast<std::size_t>(record.position) - 1;
      const bool is_copy = place < main_.size() && main_[place].path == record.path &&
                           main_[place].name == record.name;
      // A copy gets an entry of its own beside the main record, and through its place it can be
      // relaid or deleted too.
      add(record, is_copy ? std::optional(place) : std::nullopt);
    }
  }
  // With 4 entries kLastEntry becomes 3. With none the inner min gives -1 and the max brings it
  // back to 0. After the last entry is deleted, the choice moves to the new last one.
  current_ = std::max(std::min<int>(current_, std::ssize(entries_) - 1), 0);
  return true;
}

// A key typed ahead acts on the list without its being shown.
KeyEvent BookmarkList::Choose() {
  if (const std::optional<KeyEvent> typed_ahead = kit_.input.TakeKey()) return *typed_ahead;
  std::vector<std::string> labels;
  for (const Entry& entry : entries_) labels.push_back(Label(entry.record));
  ListBox list(kit_, std::move(labels), " Список закладок "_cp);
  if (std::ssize(entries_) > kListFrame.InnerHeight()) list.SetRect(kListFrame);
  list.Select(current_);
  const KeyEvent event =
      list.Run({HelpTopic::kBookmarkList,
                {Key::kIns, Key::kSpace, Key::kDel, Key::kF10, Key::kF2, Key::kF3}});
  // Handle acts on this entry, and the next round selects it again.
  current_ = list.Current();
  return event;
}

std::string BookmarkList::Label(const BookmarkRecord& record) const {
  std::string label = base::PadRight(record.name, BookmarkRecord::kMaxNameLength + 1);
  if (settings_.Global) label += ": ";
  if (settings_.ShowLine) label += ": " + base::PadLeft(FormatNumber(record.line), kLineWidth);
  return label;
}

// The listed commands keep the list open even when they fail or are cancelled. Any other key
// closes it.
bool BookmarkList::Handle(const KeyEvent& event) {
  switch (event.key) {
    case Key::kIns: AddBookmark(); return true;
    case Key::kSpace: RelayBookmark(); return true;
    case Key::kDel: DeleteBookmark(); return true;
    case Key::kF10: FunctionMenu(); return true;
    case Key::kF2: SaveToFile(); return true;
    case Key::kF3: ReadFromFile(); return true;
    // Choose does not name F1 among its ending keys, but a key typed ahead comes here unfiltered.
    case Key::kF1: kit_.help.ShowHelpTopic(HelpTopic::kBookmarkList); return true;
    default: break;
  }
  // Ctrl+Enter closes the list without moving the reader.
  if (event.key == Key::kEnter && !event.With(Held::kCtrl)) GoToBookmark();
  return false;
}

void BookmarkList::FunctionMenu() {
  // Runs parallel to the menu's items, so both must change together: item 1 relays and stands for
  // Space. The last item is kNone, for which Handle does nothing.
  constexpr Key kKeysOfItems[] = {Key::kIns, Key::kSpace, Key::kDel, Key::kNone};
  kit_.voice.Say("меню+."_cp);
  const ScreenCopy behind = kit_.display.Copy();
  ListBox menu(kit_, {"  Добавить закладку      "_cp, "  Перезаложить закладку  "_cp,
                      "  Удалить закладку       "_cp, "  Выход                   "_cp});
  const Key key = menu.Run({HelpTopic::kBookmarkFunctions}).key;
  kit_.display.PutBack(behind);
  // The result is dropped, so the list stays open after the menu, even after its exit item.
  if (key == Key::kEnter) Handle({kKeysOfItems[menu.Current()]});
}

void BookmarkList::GoToBookmark() {
  const LineNumber line = entries_[current_].record.line;
  // The document may have fewer lines than when the bookmark was laid. The current line is then
  // left alone, though the list closes all the same.
  if (line < 1 || line > window_.LineCount()) return ShowError(kit_, Error::kBookmarkLineMissing);
  window_.CurrentLine = line;
  SayLineNumber(kit_.voice, line);
}

bool BookmarkList::AddBookmark() {
  const std::optional<std::string> name = AskName();
  if (!name) return false;
  main_.push_back({StoredPath(window_.paths.name), *name, window_.CurrentLine});
  // If this fails, main_ still holds the new record, but a further Load replaces it with what the
  // file has.
  if (base::Failed(WriteMainBookmarks(files_, main_))) {
    ShowError(kit_, Error::kBookmarkNotAdded);
    return false;
  }
  current_ = kLastEntry;
  kit_.SayOkay();
  return true;
}

std::optional<std::string> BookmarkList::AskName() {
  kit_.display.DrawBox(kNameFrame);
  kit_.display.WriteAt({34, kNameFrame.y1}, " Имя закладки "_cp, kit_.display.Colours().Title);
  kit_.voice.Say("И+мя закла+дки."_cp);
  HistoryLine line(kit_, files_, Question::kBookmarkName, kNameField);
  if (line.Run({HelpTopic::kBookmarkName}) == Key::kEsc) {
    kit_.SayCancelled();
    return std::nullopt;
  }
  line.Remember(line.Text());
  return line.Text();
}

void BookmarkList::RelayBookmark() {
  const auto place = Confirm("        Перезаложить закладку?        "_cp);
  if (!place) return;
  // Only the line changes; the name and the path stay.
  main_[*place].line = window_.CurrentLine;
  if (base::Failed(WriteMainBookmarks(files_, main_))) ShowError(kit_, Error::kBookmarkFile);
}

void BookmarkList::DeleteBookmark() {
  const auto place = Confirm("          Удалить закладку ?          "_cp);
  if (!place) return;
  main_.erase(main_.begin() + *place);
  // When no record is left the file is deleted rather than written empty.
  if (base::Failed(main_.empty() ? files_.Delete(MainBookmarkFile())
                                 : WriteMainBookmarks(files_, main_))) {
    ShowError(kit_, Error::kBookmarkFile);
  }
}

std::optional<std::size_t> BookmarkList::Confirm(std::string_view question) {
  // Without a place the entry exists only in the additional file, while relaying and deleting
  // change the main one. The user then hears the edge signal and gets no question.
  const std::optional<std::size_t> place = entries_[current_].place;
  if (!place) kit_.SignalEdge();
  return place && YesNoBox(kit_, question) ? place : std::nullopt;
}

void BookmarkList::SaveToFile() {
  if (main_.empty()) return NoticeBox(kit_, "     Не найден файл закладок     "_cp);
  const auto path = questions_.AskBookmarkFile(Question::kBookmarksTarget, OwnFileName());
  // A cancelled path skips this question and leaves mode empty, so the one test below covers both.
  const auto mode = path ? questions_.AskWriteMode(*path) : std::nullopt;
  if (!mode) return;

  Bookmarks own = main_;
  // Filters a copy, by the same rule as Load, so main_ keeps the records of other documents.
  std::erase_if(own, [&](const BookmarkRecord& record) {
    return !record.BelongsTo(window_.paths.name, settings_.Global);
  });
  // When appending, the old bytes are read first, since Save is given the whole new content.
  const base::Result<std::string> kept =
      mode == WriteMode::kAppend ? ReadStoredBytes(files_, *path) : std::string();
  if (kept.Error() == base::DosError::kAccessDenied) return kit_.SayNoAccess();
  // The main file is refused as a target: overwriting would lose the records filtered out above,
  // and appending would double the others.
  if (!kept || files_.SameFile(*path, MainBookmarkFile()) ||
      base::Failed(files_.Save(*path, *kept + EncodeBookmarks(own)))) {
    return ShowError(kit_, Error::kCannotCreateFile);
  }
  kit_.voice.Say("сохранено+ в фа+йл "_cp + base::FileNameOf(*path));
}

void BookmarkList::ReadFromFile() {
  const auto path = questions_.AskBookmarkFile(Question::kBookmarksSource, OwnFileName());
  if (!path) return;
  if (!IsUsable(*path)) return ShowError(kit_, Error::kFileNotFound);
  if (base::Failed(ReadingError(files_, *path))) return kit_.SayNoAccess();
  // Only the name is set here; the next Load merges the records. A path that failed a test above
  // leaves the former additional file in use.
  additional_file_ = *path;
}

std::string BookmarkList::OwnFileName() const {
  return std::string(StemOf(window_.paths.name)) + ".VBM";
}

bool BookmarkList::IsUsable(std::string_view path) const {
  const base::Result<platform::DirEntry> entry = files_.Find(path);
  return entry && !entry->IsDirectory() && entry->size > 0;
}

}  // namespace viewer
