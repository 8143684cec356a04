/*
 * Runs a spoken menu until a key that leaves it. Run draws the list, announces the line if the
 * last key calls for it, and reads the next key; StaysInList decides whether HandleListKey deals
 * with it or the caller gets it. Marks, the start of a range and the search letters belong to the
 * object, so they are still there when Run is called again. Marks are line numbers and do not
 * follow a text that SetLine puts elsewhere.
 */
#include "tutor/engine/panels/talking_list.h"

#include <algorithm>
#include <utility>

#include "base/letters.h"
#include "tutor/engine/text/characters.h"
#include "tutor/engine/text/numbers.h"

namespace tutor {
namespace {

using platform::Alt;
using platform::CharacterKey;
using platform::CharacterOf;
using platform::Ctrl;
using platform::Shift;

constexpr int kTitleLine = 1;
constexpr int kFirstItem = 2;
constexpr std::size_t kSearchLetters = 2;
constexpr int kSignalHertz = 400;
constexpr int kNotFoundSeconds = 500;
constexpr int kMarkCommandReminderSeconds = 3100;

constexpr Key kListKeys[] = {
    Ctrl('B'),         Ctrl('K'),        Key::kBackspace, Alt('W'),   Alt('S'),    Key::kF5,
    Shift(Key::kF5),   Key::kHome,       Key::kEnd,       Key::kLeft, Key::kRight, Key::kUp,
    Key::kDown,        Key::kPgUp,       Key::kPgDn,      Key::kIns,  Key::kDel,   Ctrl(Key::kLeft),
    Ctrl(Key::kRight), Ctrl(Key::kPgUp), Ctrl(Key::kPgDn)};

// Space and the characters after it lie above Esc. The control keys of the list lie below and have
// to be named in the table, or they would end Run, as Enter and Ctrl+Y do.
bool StaysInList(Key key) {
  return CharacterOf(key) > CharacterOf(Key::kEsc) || std::ranges::count(kListKeys, key) > 0;
}

// Empty for word 0, and for one that the line lacks.
std::string_view WordNumber(std::string_view line, int number) {
  const std::vector<Word> words = SplitWords(line);
  return number >= 1 && number <= std::ssize(words) ? words[number - 1].text : "";
}

}  // namespace

TalkingList::TalkingList(const Console& console, PanelLines lines, std::set<int> ukrainian_lines)
    : console_(console),
      panel_(console.voice, std::move(lines), TextPanel::Edges::kWrap),
      ukrainian_lines_(std::move(ukrainian_lines)) {}

Key TalkingList::Run() {
  console_.keys.FlushKeyboard();
  for (bool moved = true;;) {
    ShowList(console_.screen, panel_.Lines(), panel_.Cursor());
    if (moved) Announce();
    const Key key = console_.keys.ReadKeyCode();
    if (!StaysInList(key)) {
      AcknowledgeLeaving(key);
      HidePanel(console_.screen);
      return key;
    }
    moved = HandleListKey(key);
  }
}

// Both modes are set each time, so that leaving the title or a Ukrainian line also brings the
// usual voice back.
void TalkingList::Announce() {
  console_.voice.SetUkrainianMode(ukrainian_lines_.contains(CurrentLine()));
  console_.voice.SetAltVoice(CurrentLine() == kTitleLine);
  console_.voice.SayLessonLine(panel_.CurrentText());
}

void TalkingList::AcknowledgeLeaving(Key key) {
  Voice& voice = console_.voice;
  if (key == Key::kEnter) voice.SayLessonLine(voice.Pick({"да"_cp, "так"_cp}));
  if (key == Key::kEsc) voice.SayLessonLine(voice.Pick({"нет"_cp, "ні"_cp}));
  // The list only answers the key here; its lines stay as they are, and the deleting is left to
  // the caller.
  if (key == Ctrl('Y')) voice.SayLessonLine("Строка удалена"_cp);
}

bool TalkingList::HandleListKey(Key key) {
  if (key == Key::kSpace) return Search();
  if (CharacterOf(key) > ' ') return TypeIntoSearch(CharacterOf(key));
  if (key == Key::kBackspace) EraseSearchLetter();
  if (key == Key::kIns) ToggleMark();
  if (key == Ctrl('K')) RunMarkCommand();
  // The panel's methods ignore keys that are not theirs, so the key can simply be passed to each.
  panel_.ChangeSpeechRate(key);
  panel_.MoveInLine(key);
  if (!panel_.MoveBetweenLines(key)) return false;
  // The tone comes before the announcement, which Run makes after the return. A line found by a
  // search returns earlier and has no tone.
  if (marks_.contains(CurrentLine())) {
    console_.voice.StartTone(kSignalHertz);
    console_.keys.WaitSecondsOrKey(1);
    console_.voice.StopTone();
  }
  return true;
}

// The first letter only waits; the second starts the search. Both are kept after it, so that Space
// can look for the next match, and a third letter begins a new pair.
bool TalkingList::TypeIntoSearch(char character) {
  if (search_prefix_.size() == kSearchLetters) search_prefix_.clear();
  console_.voice.SayCharacterName(character);
  search_prefix_ += base::UpperLetter(character);
  return search_prefix_.size() == kSearchLetters && Search();
}

// Looks below the current line, at the word that has the same place as the one under the cursor.
bool TalkingList::Search() {
  // With the cursor on the second word, second words are compared. Before the first word the
  // number is 0, and no letters match. With no letters typed, any line matches, so Space goes one
  // line down. The search does not wrap round to the top.
  const int word_index = panel_.WordIndex();
  for (int line = CurrentLine() + 1; line <= panel_.LineCount(); ++line) {
    if (base::UpperLetters(WordNumber(panel_.Line(line), word_index)).starts_with(search_prefix_)) {
      GoToLine(line);
      return true;
    }
  }
  console_.voice.StartTone(kSignalHertz);
  console_.keys.AwaitKey(kNotFoundSeconds);
  console_.voice.StopTone();
  return false;
}

void TalkingList::EraseSearchLetter() {
  // Two letters have already been searched for and stay for Space; only a single waiting letter
  // can be taken back.
  if (search_prefix_.size() != 1) return;
  console_.voice.SayLessonLine("стёр "_cp + search_prefix_);
  search_prefix_.clear();
}

void TalkingList::ToggleMark() {
  // Erasing gives 0 when the line had no mark, and then it gets one.
  if (marks_.erase(CurrentLine()) == 0) return MarkRange(CurrentLine(), CurrentLine());
  console_.voice.SayLessonLine("снял"_cp);
  console_.voice.SayLessonLine("осталось"_cp + std::to_string(MarkCount()));
}

// The key after Ctrl+K.
void TalkingList::RunMarkCommand() {
  // Beeps again after each wait that brings no key, until the second key of the command comes.
  do {
    console_.voice.BeepTimes(1);
  } while (!console_.keys.AwaitKey(kMarkCommandReminderSeconds));
  const Key key = console_.keys.ReadFreshKey();
  if (key == CharacterKey('R') || key == Key::kIns) ToggleAllMarks();
  if (key == Ctrl('B') && CurrentLine() >= kFirstItem) range_start_ = CurrentLine();
  if (key == Ctrl('K')) {
    const int here = std::max(CurrentLine(), kFirstItem);
    MarkRange(std::min(here, range_start_), std::max(here, range_start_));
  }
}

// Marks all unless all are marked: with 10 lines there are 9 items, so 8 marks become 9, and 9 are
// cleared. A mark on the title is neither counted nor removed.
void TalkingList::ToggleAllMarks() {
  const auto first_item = marks_.lower_bound(kFirstItem);
  if (std::distance(first_item, marks_.end()) < panel_.LineCount() - 1) {
    return MarkRange(kFirstItem, panel_.LineCount());
  }
  marks_.erase(first_item, marks_.end());
  console_.voice.SayLessonLine("метки сняты"_cp);
}

// Both ends are included. The number said is that of all marks in the list, not of this range.
void TalkingList::MarkRange(int first, int last) {
  for (int line = first; line <= last; ++line) Mark(line);
  console_.voice.SayPlain(OrdinalWordText(MarkCount()));
}

}  // namespace tutor
