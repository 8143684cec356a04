/*
 * Shows a directory in a box, speaks the entry under the highlight and turns keys into moves,
 * marks and changes of directory until a choice, a cancel or an empty list ends it. ChooseFile
 * settles the starting directory and the confinement, then hands over to the Browse loop, which
 * draws, speaks, reads a key and dispatches it. Every change of directory goes through List, which
 * replaces the entries together with the marks and positions that index them. The directory and
 * the listing options outlast a call.
 */
#include "viewer/dialogs/file_dialog.h"

#include <utility>

#include "base/dos_path.h"
#include "base/error_text.h"
#include "base/letters.h"

namespace viewer {
namespace {

constexpr Rect kFrame{26, 8, 55, 18};
constexpr Rect kSearchFrame{29, 19, 52, 21};
constexpr int kFirstRow = 10;
constexpr int kRows = 7;
constexpr int kNameColumn = 30;
constexpr int kSizeColumn = 43;
constexpr Attribute kCurrentColour = 0x1E;
constexpr Attribute kOtherColour = 0x1F;
// The search box is 22 columns wide inside, from 30 to 51, and its nine-character label leaves 13
// for the prefix.
constexpr std::size_t kMaxPrefixLength = 12;
// Plain char has to be unsigned for the comparison with this bound: as a signed value, a letter
// above 127 would be negative, count as below a blank and end the search.
constexpr char kLastPrefixCharacter = 244;

}  // namespace

FileChoice FileDialog::ChooseFile(std::string_view pattern, bool may_leave) {
  mask_ = base::FileNameOf(pattern);
  const std::string_view named = base::DirectoryOf(pattern);
  // The directory left by the last call may have gone since, and before the first call there is
  // none.
  if (!files_.IsDirectory(directory_) || directory_.empty()) directory_ = files_.CurrentDirectory();
  const std::string start = named.empty() ? directory_ : files_.FullPath(std::string(named) + '.');
  confined_to_ = may_leave ? std::nullopt : std::optional(start);
  if (!List(start)) return {};
  const ScreenCopy behind = kit_.display.Copy();
  const FileChoice choice = Browse();
  kit_.display.PutBack(behind);
  return choice;
}

FileChoice FileDialog::Browse() {
  for (;;) {
    // Tested before anything touches entries_[current_], since the last key may have led to an
    // empty list, where no index is valid.
    if (const auto choice = ForcedChoice()) return *choice;
    Draw();
    SayCurrent();
    // The key that ends a search is handled like any other, so Enter there picks the entry just
    // found; another lone Alt starts a new search.
    KeyEvent event = ReadKey();
    while (event.lone_alt) event = QuickSearch();
    if (event.key == Key::kEsc) return {.cancelled = true};
    if (event.key == Key::kEnter && !entries_[current_].IsDirectory())
      return {.paths = ChosenPaths()};
    Handle(event);
  }
}

std::optional<FileChoice> FileDialog::ForcedChoice() const {
  if (entries_.empty()) return FileChoice{};
  const bool lone_file = Count() == 1 && DirectoryCount() == 0;
  if (lone_file && directory_ == confined_to_) return FileChoice{.paths = ChosenPaths()};
  return std::nullopt;
}

KeyEvent FileDialog::ReadKey() { return kit_.ReadKey(HelpTopic::kFileDialog, {.lone_alt = true}); }

void FileDialog::Handle(const KeyEvent& event) {
  static constexpr struct {
    Key key;
    Held held;
    void (FileDialog::*command)();
  } kKeys[] = {
      {Key::kDown, Held::kAnything, &FileDialog::Down},
      {Key::kUp, Held::kAnything, &FileDialog::Up},
      {Key::kHome, Held::kAnything, &FileDialog::First},
      {Key::kEnd, Held::kAnything, &FileDialog::Last},
      {Ctrl(Key::kHome), Held::kCtrl, &FileDialog::FirstFile},
      {Ctrl(Key::kEnd), Held::kCtrl, &FileDialog::LastDirectory},
      {Key::kIns, Held::kAnything, &FileDialog::ToggleMark},
      {Ctrl('H'), Held::kCtrl, &FileDialog::ToggleHidden},
      {Ctrl('S'), Held::kCtrl, &FileDialog::ToggleOrder},
      {Key::kEnter, Held::kAnything, &FileDialog::EnterCurrent},
      {Ctrl(Key::kPgUp), Held::kCtrl, &FileDialog::LeaveForParent},
      {Ctrl('\\'), Held::kCtrl, &FileDialog::EnterRoot},
  };
  if (const auto* row = FindRow(kKeys, event)) return (this->*row->command)();
  for (char digit = '1'; digit <= '9'; ++digit) {
    // Alt+3 gives 'A' + 2, drive C; the digits reach drives A to I.
    if (event.Is(Alt(digit), Held::kAlt)) EnterDrive('A' + (digit - '1'));
  }
}

std::vector<std::string> FileDialog::ChosenPaths() const {
  std::vector<std::string> paths;
  // Marks replace the current entry rather than add to it, and the set hands the indices over in
  // list order, not in the order of marking.
  for (const int index : marked_.empty() ? std::set{current_} : marked_) {
    paths.push_back(base::JoinPath(directory_, entries_[index].name));
  }
  return paths;
}

bool FileDialog::List(const std::string& directory) {
  // At the top of the confinement the parent entry is left out, so Enter offers no way up. Without
  // confinement the optional is empty and the comparison is true everywhere.
  options_.with_parent = directory != confined_to_;
  base::Result<Listing> listing = ListDirectory(files_, directory, mask_, options_);
  if (!listing) {
    // A directory that cannot be read must not pass for one that is not there.
    kit_.SignalEdge();
    kit_.voice.Say(base::ErrorText(listing.Error()));
    return false;
  }
  // Opened again in a directory with nothing to list, the dialog would only close at once.
  if (!listing->empty()) directory_ = directory;
  entries_ = std::move(*listing);
  marked_.clear();
  current_ = top_ = 0;
  return true;
}

void FileDialog::MoveTo(int index) {
  // FirstFile passes Count() when there are no files and LastDirectory passes -1 when there are no
  // directories; both end here with the highlight unmoved.
  if (index < 0 || index >= Count()) return kit_.SignalEdge();
  current_ = index;
}

void FileDialog::ToggleMark() {
  if (entries_[current_].IsDirectory()) return;
  if (marked_.erase(current_) == 0) marked_.insert(current_);
  kit_.voice.Say(std::to_string(marked_.size()));
}

void FileDialog::ToggleHidden() {
  options_.ShowHidden = !options_.ShowHidden;
  kit_.voice.Say((options_.ShowHidden ? ""_cp : "не"_cp) + "пока+зывать скры+тые фа+йлы."_cp);
  List(directory_);
}

void FileDialog::ToggleOrder() {
  options_.SortByName = !options_.SortByName;
  kit_.voice.Say(options_.SortByName ? "Сортирова+ть по+ и+мени фа+йла.."_cp
                                     : "Сортирова+ть по+ расшире+нию."_cp);
  List(directory_);
}

void FileDialog::EnterCurrent() {
  const std::string& name = entries_[current_].name;
  if (name == kParentName) return EnterParent();
  List(base::JoinPath(directory_, name));
}

void FileDialog::EnterParent() {
  // Copied before List replaces directory_, so that the highlight can land on the directory just
  // left.
  const std::string left(base::FileNameOf(directory_));
  List(files_.FullPath(base::JoinPath(directory_, kParentName)));
  const auto entry = std::ranges::find(entries_, left, &platform::DirEntry::name);
  if (entry != entries_.end()) current_ = static_cast<int>(entry - entries_.begin());
}

void FileDialog::LeaveForParent() {
  if (!confined_to_) EnterParent();
}

void FileDialog::EnterRoot() {
  if (!confined_to_) List(directory_.substr(0, directory_.find('\\') + 1));
}

void FileDialog::EnterDrive(char letter) {
  if (confined_to_) return;
  if (const auto directory = files_.CurrentDirectoryOf(letter)) List(*directory);
}

KeyEvent FileDialog::QuickSearch() {
  const ScreenCopy behind = kit_.display.Copy();
  kit_.voice.Say("По+иск."_cp);
  for (std::string prefix;;) {
    kit_.display.DrawBox(kSearchFrame);
    kit_.display.WriteAt({kSearchFrame.x1 + 1, kSearchFrame.y1 + 1}, " Поиск - "_cp + prefix,
                         kit_.display.Colours().Text);
    const KeyEvent event = ReadKey();
    const char typed = platform::CharacterOf(event.key);
    // Tested before the range check, so that Backspace edits the prefix instead of ending the
    // search.
    if (event.key == Key::kBackspace) {
      if (prefix.empty()) continue;
      kit_.voice.SayChar(prefix.back());
      prefix.pop_back();
    } else if (typed <= ' ' || typed > kLastPrefixCharacter) {
      kit_.display.PutBack(behind);
      return event;
    } else if (prefix.size() < kMaxPrefixLength && GoToPrefix(base::UpperLetters(prefix + typed))) {
      prefix += typed;
    } else {
      kit_.sounds.Tone(5000, 100ms);
    }
  }
}

bool FileDialog::GoToPrefix(std::string_view prefix) {
  for (int i = 0; i < Count(); ++i) {
    // The search starts at the current entry itself, so a longer prefix keeps it while it still
    // fits, and wraps round: from 3 among 5 entries it visits 3, 4, 0, 1, 2.
    const int index = (current_ + i) % Count();
    if (!entries_[index].name.starts_with(prefix)) continue;
    current_ = index;
    // Puts the hit on the bottom row where it can: index 10 gives top 4.
    top_ = std::max(index - kRows + 1, 0);
    Draw();
    kit_.voice.Say(entries_[index].name);
    return true;
  }
  return false;
}

void FileDialog::Draw() {
  Display& display = kit_.display;
  const Attribute title = display.Colours().Title;
  display.DrawBox(kFrame);
  display.WriteTitle(kFrame, ' ' + ShortenDirectory(directory_) + ' ', title);
  if (options_.ShowHidden) display.WriteAt({28, kFrame.y2}, "HIDN", title);
  display.WriteAt({35, kFrame.y2}, options_.SortByName ? "name" : "ext", title);
  // Scrolls just far enough to show the current entry: with top 0, entry 9 gives top 3. Near the
  // start the lower bound is negative, but top_ is not, so the result stays at 0 or more.
  top_ = std::clamp(top_, current_ - kRows + 1, current_);
  for (int i = 0; i < kRows && top_ + i < Count(); ++i) DrawEntry(top_ + i, kFirstRow + i);
  display.MoveCursor({kNameColumn, kFirstRow + current_ - top_});
}

void FileDialog::DrawEntry(int index, int row) {
  const Attribute colour = index == current_ ? kCurrentColour : kOtherColour;
  kit_.display.WriteAt({kNameColumn - 1, row},
                       (marked_.contains(index) ? '*' : ' ') + entries_[index].name, colour);
  kit_.display.WriteAt({kSizeColumn, row}, SizeColumn(entries_[index]), colour);
}

void FileDialog::SayCurrent() {
  const std::string& name = entries_[current_].name;
  kit_.voice.Say(name == kParentName ? std::string("две+ то+чки."_cp) : name);
  if (marked_.contains(current_)) kit_.sounds.Tone(2500, 100ms);
}

int FileDialog::DirectoryCount() const {
  return static_cast<int>(std::ranges::count_if(entries_, &platform::DirEntry::IsDirectory));
}

}  // namespace viewer
