/*
 * Turns the current directory into two sorted lists with marks, and keeps their cursors in step
 * with the saved state. Read drives the work in a fixed order: listing and stray marks, then
 * sorting, cursors, drawing and speech. The cursors need the sorted lines, and drawing needs the
 * cursors and the placeholder line. The state and the mark list belong to the caller and must
 * outlive this object. PathOf and View tell the panels apart by address, so they must be given the
 * members themselves, not copies.
 */
#include "filemanager/panels/panels.h"

#include <algorithm>
#include <utility>

#include "base/code_page.h"
#include "base/dos_path.h"
#include "base/letters.h"
#include "base/text.h"
#include "filemanager/dialogs/questions.h"
#include "speech/numbers.h"

namespace filemanager {
namespace {

constexpr int kPanelWidth = 30;
constexpr int kPanelHeight = 8;
constexpr int kDirsPanelLeft = 8;
constexpr int kFilesPanelLeft = 42;
constexpr int kBytesPerSortKey = 36;
constexpr int kSpareSortKeys = 15;

// A name may hold "!", and "?" belongs to a mask. The dot still sets the extension apart.
constexpr std::string_view kNameBreaks{"\0\"(),./;[\\]{|}", 14};

// False when there is no memory for it.
bool SortPanelLines(LineBuffer& panel, int free_memory) {
  // A header alone needs no sorting and counts as success. Otherwise a panel of 100 lines needs
  // (100 + 15) * 36 = 4140 bytes, and the header stays out of the sorted range.
  if (panel.LineCount() < kFirstItemLine) return true;
  return (panel.LineCount() + kSpareSortKeys) * kBytesPerSortKey <= free_memory &&
         panel.SortLines({kFirstItemLine, panel.LineCount()});
}

void PlaceCursor(LineBuffer& panel, std::string_view name, int line) {
  panel.CursorLine =
      panel.FindBufferLine(base::TrimRight(name)).value_or(std::min(line, panel.LineCount()));
}

}  // namespace

void SaySearchTrouble(speech::Engine& voice, platform::DosError error) {
  if (!platform::Failed(error) || error == platform::DosError::kNoMoreFiles) return;
  SayOrdinal(voice, static_cast<int>(error), R"(\ая\ оши+бка! )"_cp);
}

Panels::Panels(const Console& console, platform::Files& files, ManagerState& state, MarkList& marks)
    : console_(console),
      files_(files),
      state_(state),
      marks_(marks),
      dirs_window_(PlainWindow(kDirsPanelLeft, kPanelWidth, kPanelHeight)),
      files_window_(PlainWindow(kFilesPanelLeft, kPanelWidth, kPanelHeight)) {}

bool Panels::Read(int free_memory) {
  if (!HasRoom(free_memory)) return false;
  console_.windows.OpenWindow(files_window_);
  console_.windows.OpenWindow(dirs_window_);
  state_.CurrentDir = CurrentDirOf(files_);
  const bool sorted = Fill(free_memory - kPanelsBytes);
  PlaceCursors();
  RestorePanelMarks();
  if (!sorted) MessageWindow(console_, "Сортировка невозможна!"_cp);
  Announce();
  // An unreadable directory would otherwise pass for an empty one.
  SaySearchTrouble(console_.voice, scan_error_);
  return true;
}

bool Panels::HasRoom(int free_memory) {
  if (free_memory > kPanelsBytes) return true;
  MessageWindow(console_, free_memory > kFilesPanelCapacity.Bytes()
                              ? "Нет памяти для списка каталогов"_cp
                              : "Нет памяти для списка файлов"_cp);
  return false;
}

bool Panels::Fill(int sort_memory) {
  platform::Result<std::vector<platform::ListedName>> listing = files_.ListNames(".");
  scan_error_ = listing.Error();
  const auto found = std::move(listing).ValueOr({});
  AdoptMarks(found);
  dirs_ = ScanSubdirectories(state_.CurrentDir, found);
  // Counted before PlaceCursors adds the placeholder line, which must not pass for a subdirectory.
  subdirectory_count_ = dirs_.LineCount() - 1;
  listing_ = ScanFiles(state_.Mask, found);
  const bool dirs_sorted = SortPanelLines(dirs_, sort_memory);
  // The file panel is sorted first in this expression, so a failure in the other panel cannot skip
  // it.
  return SortPanelLines(listing_, sort_memory) && dirs_sorted;
}

// A directory that a batch has just renamed may show under an alias of its new name.
std::string Panels::ShownSubdirectory(std::string_view name) const {
  const std::string_view item = base::TrimRight(name, " \\");
  if (item.empty() || !base::DirectoryOf(item).empty() || dirs_.FindBufferLine(name)) {
    return std::string(name);
  }
  const auto entry = files_.Find(item);
  return entry && entry->IsDirectory() ? entry->name + '\\' : std::string(name);
}

// A mark may name an item here by a name that the item no longer shows as: the alias of a twin
// whose other twin has gone. It takes the name that the panel shows, so that the line is marked and
// Ins takes the mark off.
void Panels::AdoptMarks(const std::vector<platform::ListedName>& found) {
  const std::string directory = base::JoinPath(state_.CurrentDir, "");
  std::vector<std::string> strays;
  std::vector<std::string> names;
  for (const std::string& mark : marks_.Paths()) {
    const std::string_view item = base::TrimRight(mark, "\\");
    const std::string name(base::FileNameOf(item));
    // Masks, marks of other directories and names that are still listed need no change. The binary
    // search relies on the listing being sorted by name in upper case.
    if (base::HasWildcards(mark) || !base::EqualIgnoringCase(base::DirectoryOf(item), directory) ||
        !std::ranges::equal_range(found, base::UpperLetters(name), {}, &platform::ListedName::name)
             .empty()) {
      continue;
    }
    strays.push_back(mark);
    names.push_back(name);
  }
  if (strays.empty()) return;
  const auto linux_names = files_.LookUp(".", names);
  if (!linux_names) return;
  // The strays are copies that share an index with the answers, and they stay valid while
  // RenameMark rebuilds the list.
  for (std::size_t i = 0; i < strays.size(); ++i) {
    if (!(*linux_names)[i]) continue;
    const auto shown =
        std::ranges::find(found, *(*linux_names)[i], &platform::ListedName::linux_name);
    if (shown == found.end() || shown->is_directory != IsDirectoryMark(strays[i])) continue;
    marks_.RenameMark(strays[i],
                      base::JoinPath(directory, shown->name) + (shown->is_directory ? "\\" : ""));
  }
}

void Panels::PlaceCursors() {
  PlaceCursor(dirs_, ShownSubdirectory(base::TrimRight(state_.DirName)), state_.DirsLine);
  PlaceCursor(listing_, state_.FileName, state_.FilesLine);
  // With no items at all, the second test below wins: the subdirectory panel is active, with its
  // cursor still on the header.
  if (subdirectory_count_ == 0) {
    dirs_.AddBufferLine("Нет подкаталогов!"_cp);
    state_.DirsActive = false;
  }
  if (FileCount() == 0) state_.DirsActive = true;
  NoteCursors();
}

void Panels::NoteCursors() {
  state_.DirsLine = dirs_.CursorLine;
  state_.DirName = dirs_.CursorText();
  state_.FilesLine = listing_.CursorLine;
  // The cut keeps to the width of this field in the saved record; a mask under the cursor may be
  // longer.
  state_.FileName = listing_.CursorText().substr(0, kMaxFileNameLength);
}

void Panels::Announce() {
  // Taking the request out of the state lets one reading speak it once. An exit code left by the
  // last run is cleared the same way.
  const int request = std::exchange(state_.StateCode, kAnnounced);
  if (request != kAnnounceName && request != kAnnouncePath) return;
  console_.voice.SayMessage("Катало+г"_cp);
  // The header is about to be spoken, and it is the path.
  if (state_.DirsActive && state_.DirsLine == 1) return;
  // A root such as "C:" is spoken whole, while a request for the name in "C:\WORK\TEXT" gives
  // "TEXT".
  const bool whole = request == kAnnouncePath || state_.CurrentDir.ends_with(':');
  console_.voice.SayMessage(whole ? state_.CurrentDir : base::FileNameOf(state_.CurrentDir));
}

void Panels::RestorePanelMarks() {
  for (LineBuffer* panel : {&dirs_, &listing_}) {
    // This loop sets marks and does not clear them, so a line whose path has left the MarkList
    // keeps its mark until ClearPanelMarks or a new Fill.
    for (int line = kFirstItemLine; line <= panel->LineCount(); ++line) {
      const std::optional<std::string> path = PathOf(*panel, line);
      if (path && marks_.Has(*path)) panel->SetMarked(line, true);
    }
    View(*panel).Show();
  }
}

void Panels::ClearPanelMarks() {
  for (LineBuffer* panel : {&dirs_, &listing_}) {
    panel->MarkAll(false);
    View(*panel).Show();
  }
}

std::optional<std::string> Panels::Subdirectory() const {
  if (!PathOf(dirs_, dirs_.CursorLine)) return std::nullopt;
  return std::string(base::TrimRight(dirs_.CursorText(), "\\ "));
}

std::optional<std::string> Panels::PathOf(const LineBuffer& panel, int line) const {
  // The directory header and the placeholder name no item. In "C:\WORK" the line "TEXT\" gives
  // "C:\WORK\TEXT\", and the final backslash is what IsDirectoryMark looks for.
  if (&panel == &dirs_ && (line == 1 || subdirectory_count_ == 0)) return std::nullopt;
  return base::JoinPath(state_.CurrentDir, base::TrimRight(panel.GetBufferLine(line)));
}

ListView Panels::ActiveView() { return View(Active()); }

ListView Panels::View(LineBuffer& panel) {
  return {console_, panel, &panel == &dirs_ ? dirs_window_ : files_window_, kNameBreaks};
}

}  // namespace filemanager
