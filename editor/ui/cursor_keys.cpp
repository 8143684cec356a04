/*
 * Moves the cursor of one pane and speaks what it lands on. ListKeys serves whole lists and
 * LeaveLine the few keys that go to another line; both find their moves in tables that pair a key
 * with a method and a direction. A move sets text_.cursor, then redraws, then speaks. The prefix
 * search keeps its text, word number and hit flag in the pane, so they last from key to key. Tones
 * report edges, marked lines and refused moves.
 */
#include "editor/ui/cursor_keys.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "base/letters.h"
#include "editor/text/line_edit.h"
#include "editor/text/markup.h"
#include "editor/text/search.h"
#include "editor/ui/reading.h"

namespace editor {
namespace {

using enum Direction;

// Search also uses this to tell a two-character search from a longer beginning of a line.
constexpr std::size_t kPrefixLength = 2;
constexpr std::size_t kLongestSearchText = 15;
constexpr int kParentVoice = 0;
constexpr int kLeafVoice = 2;

// The second column is one past the text, so an empty line gets {1, 1}.
Mark WholeLine(const LineStore& text, int line) { return {1, Length(text.LineText(line)) + 1}; }

// Capped by the length, which makes it 0 on an empty line; after Home, KeepCursorOnText raises
// that to 1.
int FirstColumn(std::string_view line) { return std::min(TextStartColumn(line), Length(line)); }

// A text of one line or none is at its end in both directions.
bool AtEnd(const LineStore& text, Direction direction) {
  return direction == kUp ? text.cursor.line <= 1 : text.cursor.line >= text.Count();
}

}  // namespace

std::string PositionText(Place place) {
  return base::PadLeft(std::to_string(place.line), 4) + " : " +
         base::PadLeft(std::to_string(place.column), 4);
}

// The direction lets one method serve a pair of opposite keys.
struct CursorKeys::MoveKey {
  Key key;
  void (CursorKeys::*move)(Direction);
  Direction direction;
};

constexpr CursorKeys::MoveKey CursorKeys::kPageKeys[] = {
    {Key::kPgUp, &CursorKeys::Page, kUp},
    {Key::kPgDn, &CursorKeys::Page, kDown},
    {Ctrl(Key::kPgUp), &CursorKeys::GoToEnd, kUp},
    {Ctrl(Key::kPgDn), &CursorKeys::GoToEnd, kDown},
};

// An extended key may push the column off the line, so KeepCursorOnText follows, and a character
// is spoken only after that correction. Ctrl-Left speaks none, as MoveByWord has already said the
// word. Tab is handled here as a plain key, Shift-Tab as an extended one through kOtherMoves.
void CursorKeys::ListKeys(Key key) {
  const char character = CharacterOf(key);
  if (IsExtended(key)) {
    RunExtendedKey(key);
    const bool leftwards = key == Key::kHome || key == Key::kLeft || key == Ctrl(Key::kLeft);
    KeepCursorOnText(leftwards ? kUp : kDown);
    if (key == Key::kHome || key == Key::kLeft || key == Key::kRight || key == Key::kEnd) {
      console_.speech.SayCharName(CharAt(text_.CursorText(), text_.cursor.column));
    }
  } else if (key == Key::kBackspace) {
    if (!pane_.SearchText.empty()) pane_.SearchText.pop_back();
    console_.speech.SendSpeech("пре+фикс уме+ньшен"_cp);
  } else if (key == Key::kTab) {
    MoveByLevel(kDown);
  } else if (key == Key::kSpace) {
    SearchOn();
  } else if (character > ' ' && character < 0xFF) {
    TypePrefix(character);
  }
}

void CursorKeys::RunExtendedKey(Key key) {
  static constexpr MoveKey kLineKeys[] = {
      {Key::kUp, &CursorKeys::MoveInList, kUp},
      {Key::kDown, &CursorKeys::MoveInList, kDown},
  };
  static constexpr MoveKey kOtherMoves[] = {
      {Key::kLeft, &CursorKeys::MoveByCharacter, kUp},
      {Key::kRight, &CursorKeys::MoveByCharacter, kDown},
      {Key::kHome, &CursorKeys::GoToLineEnd, kUp},
      {Key::kEnd, &CursorKeys::GoToLineEnd, kDown},
      {Ctrl(Key::kLeft), &CursorKeys::MoveByWord, kUp},
      {Ctrl(Key::kRight), &CursorKeys::MoveByWord, kDown},
      {Ctrl(Key::kUp), &CursorKeys::MoveBySentence, kUp},
      {Ctrl(Key::kDown), &CursorKeys::MoveBySentence, kDown},
      {Ctrl(Key::kHome), &CursorKeys::MoveToMarkedLine, kUp},
      {Ctrl(Key::kEnd), &CursorKeys::MoveToMarkedLine, kDown},
      {Shift(Key::kTab), &CursorKeys::MoveByLevel, kUp},
  };
  static constexpr platform::Binding<CursorKeys> kCommands[] = {
      {Key::kIns, &CursorKeys::ToggleLineMark},
      {kShiftIns, &CursorKeys::ToggleAllMarks},
      {Key::kF5, &CursorKeys::SayLine},
      {Key::kF12, &CursorKeys::SayPosition},
      {Shift(Key::kF5), &CursorKeys::SayPosition},
      {Alt(Key::kF5), &CursorKeys::ReadFromCursor},
  };
  // Clearing the flag makes the next Space search from the line the cursor is on, not from the
  // line after the last hit. The tone tells that the line reached is marked.
  if (Move(kLineKeys, key) || Move(kPageKeys, key)) {
    pane_.SearchHit = false;
    if (text_.MarkOf(text_.cursor.line).IsSet()) Sound(800, 60ms);
  } else if (const auto* binding = platform::FindBinding(kCommands, key)) {
    (this->*binding->command)();
  } else {
    Move(kOtherMoves, key);
  }
}

// Tells whether the key was handled. Ctrl-Home and Ctrl-End leave the cursor alone here; they
// redraw and speak the word.
bool CursorKeys::LeaveLine(Key key) {
  static constexpr MoveKey kMoves[] = {
      {Key::kUp, &CursorKeys::StepLine, kUp},
      {Key::kDown, &CursorKeys::StepLine, kDown},
      {Ctrl(Key::kUp), &CursorKeys::MoveBySentence, kUp},
      {Ctrl(Key::kDown), &CursorKeys::MoveBySentence, kDown},
  };
  if (key != Ctrl(Key::kHome) && key != Ctrl(Key::kEnd))
    return Move(kMoves, key) || Move(kPageKeys, key);
  SayWordAfterPaging();
  return true;
}

bool CursorKeys::Move(std::span<const MoveKey> keys, Key key) {
  const MoveKey* row = platform::FindBinding(keys, key);
  if (row) (this->*row->move)(row->direction);
  return row != nullptr;
}

void CursorKeys::MoveByCharacter(Direction direction) {
  // The direction doubles as the step, -1 for kUp and 1 for kDown. The column may leave the line
  // here; KeepCursorOnText pulls it back.
  text_.cursor.column += static_cast<int>(direction);
}

void CursorKeys::GoToLineEnd(Direction direction) {
  text_.cursor.column =
      direction == kUp ? FirstColumn(text_.CursorText()) : LoadEditLine(text_).EndPosition();
}

void CursorKeys::SayLine() { console_.speech.SayMessage(text_.CursorText()); }

void CursorKeys::SayPosition() { console_.speech.SayMessage(PositionText(text_.cursor)); }

void CursorKeys::ReadFromCursor() {
  pane_.SearchHit = false;
  ReadOn(console_, pane_);
}

void CursorKeys::KeepCursorOnText(Direction away_from_markup) {
  int& column = text_.cursor.column;
  const int wanted = column;
  column = std::clamp(column, 1, std::max(Length(text_.CursorText()), 1));
  // Decided before the markup is skipped, so the tone means the end of the line and not hidden
  // characters. In a line of 10 characters column 11 becomes 10 with a tone; in an empty line
  // column 1 is allowed.
  const bool stopped = column != wanted;
  if (pane_.Markup) column = Markup(text_.CursorText()).ShownColumnFrom(column, away_from_markup);
  Redraw();
  if (stopped) Sound(900, 50ms);
}

// Unlike MoveInList, it takes an outline line by line, lets the column stand one past the text,
// and signals the edge only when the step was refused.
void CursorKeys::StepLine(Direction direction) {
  const bool refused = AtEnd(text_, direction);
  if (!refused) text_.cursor.line += static_cast<int>(direction);
  text_.cursor.column = std::min(text_.cursor.column, Length(text_.CursorText()) + 1);
  Redraw();
  if (refused) SignalEdge("Край"_cp);
  SayPlace(false);
}

void CursorKeys::MoveInList(Direction direction) {
  // Taken before the move, while the hidden markup is still that of the line being left. Arrive
  // uses it to keep the cursor at the same place on the screen.
  const int shown_column = text_.cursor.column - pane_.HiddenMarkup;
  const int line = text_.cursor.line;
  if (!AtEnd(text_, direction)) {
    if (text_.kind == StoreKind::kOutline) {
      MoveAmongRelatives(direction);
    } else if (!IsPageBoundary(direction == kUp ? line - 1 : line)) {
      text_.cursor.line += static_cast<int>(direction);
    }
  }
  Arrive(shown_column);
  // Tested again after the move, so that reaching the first or last line already signals the edge.
  if (AtEnd(text_, direction)) SignalEdge("Край "_cp);
  // In a list of full paths every line begins with the same word.
  SayPlace(pane_.WholeLineSpeech || text_.kind == StoreKind::kList);
}

void CursorKeys::MoveAmongRelatives(Direction direction) {
  // MoveInOutline does the moving; the tones only tell what kind of line was reached. A sibling is
  // the ordinary case and stays silent.
  switch (MoveInOutline(text_, direction, std::bind_front(&CursorKeys::IsPageBoundary, this))) {
    case Relative::kNone: return Sound(700, 150ms);
    case Relative::kShallower: return Sound(600, direction == kUp ? 100ms : 150ms);
    case Relative::kChild: return Sound(500, 100ms);
    case Relative::kSibling: return;
  }
}

// Tab goes to the first child, Shift-Tab to the parent.
void CursorKeys::MoveByLevel(Direction direction) {
  if (text_.kind != StoreKind::kOutline) return;
  if (direction == kUp) {
    if (!MoveToParent(text_, std::bind_front(&CursorKeys::IsPageBoundary, this))) Sound(700, 150ms);
  } else if (HasChildren(text_, text_.cursor.line) && !IsPageBoundary(text_.cursor.line)) {
    // The first child is the very next line. The test above asks IsPageBoundary last, so its tone
    // sounds only when there is a child to go to.
    ++text_.cursor.line;
  } else {
    Sound(700, 250ms);
    console_.speech.Pause(300ms);
  }
  // Also reached after a refused move, so the user hears the line they are still on.
  Arrive(1);
  SayPlace(pane_.WholeLineSpeech);
}

// When paging by frames the arrows stay inside the frame.
bool CursorKeys::IsPageBoundary(int line) {
  // This test has effects: at a boundary it sounds a tone and drops the waiting keys, so a held
  // arrow does not go on against the edge. Ask it only when the move would otherwise be made.
  if (pane_.PageByMarkers != PagingMode::kFrames || line % pane_.frame.Height != 0) return false;
  Sound(1200, 150ms);
  console_.input.DropWaitingKeys();
  return true;
}

// In an outline the voice tells whether a line has children.
void CursorKeys::Arrive(int shown_column) {
  const std::string_view line = text_.CursorText();
  int& column = text_.cursor.column;
  // A pane without markup passes an empty line to Markup, so nothing counts as hidden. In an
  // outline this column is replaced below by that of the first word.
  column = std::min(Markup(pane_.Markup ? line : "").ColumnShownAt(shown_column), Length(line) + 1);
  if (text_.kind == StoreKind::kOutline) {
    const std::optional<Word> word = console_.delimiters.WordAt(line, 0, Seek::kFirst);
    column = word ? word->first : FirstColumn(line);
    console_.speech.SelectVoice(HasChildren(text_, text_.cursor.line) ? kParentVoice : kLeafVoice);
  }
  Redraw();
}

// A refused page still ends in speech, so the user learns where the cursor has stayed.
void CursorKeys::Page(Direction direction) {
  if (!PageMove(text_, pane_.View(), pane_.PageByMarkers, direction)) {
    Sound(500, 150ms);
    console_.input.DropWaitingKeys();
  }
  SayWordAfterPaging();
}

void CursorKeys::GoToEnd(Direction direction) {
  MoveToEnd(text_, pane_.View(), direction);
  SayWordAfterPaging();
}

// From the first paging on "!" belongs to a word, so that a page marker "!!" is heard.
void CursorKeys::SayWordAfterPaging() {
  Redraw();
  // The delimiters belong to the console, so this reaches every pane that uses it.
  console_.delimiters.Remove('!');
  SayWord();
}

void CursorKeys::MoveByWord(Direction direction) {
  Place& cursor = text_.cursor;
  Seek seek = direction == kUp ? Seek::kPrevious : Seek::kNext;
  while (true) {
    // When the line has no further word, the loop goes on to the next line, muted because
    // MoveInList would speak each line it passes. Going up, that line is entered at its last word;
    // going down, at its first.
    if (const auto word = console_.delimiters.WordAt(text_.CursorText(), cursor.column, seek)) {
      cursor.column = word->first;
      Redraw();
      SayWord();
      return;
    }
    const int line = cursor.line;
    {
      const auto muted = console_.speech.Muted();
      MoveInList(direction);
    }
    // An unchanged line means an edge or a frame boundary; without this exit the loop would not
    // end.
    if (cursor.line == line) return;
    // The tones of a long run of empty lines must not hold the user up.
    if (!console_.input.Keyboard().KeyWaiting()) Sound(900, 60ms);
    seek = direction == kUp ? Seek::kLast : Seek::kFirst;
  }
}

void CursorKeys::MoveBySentence(Direction direction) {
  const std::optional<Place> start = SentenceMove(text_, direction);
  if (!start) return Sound(470, 50ms);
  text_.cursor = *start;
  Redraw();
  SayWord();
}

void CursorKeys::MoveToMarkedLine(Direction direction) {
  pane_.SearchHit = false;
  const int step = static_cast<int>(direction);
  int line = text_.cursor.line + step;
  while (line >= 1 && line <= text_.Count() && !text_.MarkOf(line).IsSet()) line += step;
  // With no marked line in that direction the scan stops at 0 or at Count() + 1, so MarkOf must
  // take both and answer with an unset mark.
  if (text_.MarkOf(line).IsSet()) {
    text_.cursor.line = line;
  } else {
    Sound(600, 100ms);
  }
  Redraw();
  SayLine();
}

// The first and the last line of a block keep their marks: those say where it begins and ends, and
// without them it would lose a line, or all of it.
void CursorKeys::ToggleLineMark() {
  const int line = text_.cursor.line;
  const Block& block = text_.block;
  const bool bounds_block = block.Holds(line) && (line == block.start || line == block.end);
  const bool was_marked = text_.MarkOf(line).IsSet();
  const bool marks = !was_marked || bounds_block;
  // A mark that stays is not written again, so one that covers part of a line keeps its columns.
  if (marks != was_marked) text_.SetMark(line, marks ? WholeLine(text_, line) : Mark());
  text_.unsaved = true;
  Redraw();
  console_.speech.SendSpeech(marks ? "Есть"_cp : "Нет"_cp);
}

void CursorKeys::ToggleAllMarks() {
  // Flips one flag without looking at single marks: while it is false, Shift-Ins marks all lines,
  // however many were marked with Ins.
  text_.all_marked = !text_.all_marked;
  for (int line = 1; line <= text_.Count(); ++line) {
    text_.SetMark(line, text_.all_marked ? WholeLine(text_, line) : Mark());
  }
  text_.unsaved = true;
  Redraw();
  console_.speech.SendSpeech(text_.all_marked ? "Отмечены все"_cp : "Все отметки сняты"_cp);
}

// Two characters make a search. With a capital among them it is for a line that begins like the
// cursor's and goes on with the two; otherwise for the word that has the cursor's word's number.
void CursorKeys::TypePrefix(char character) {
  console_.speech.SayCharName(character);
  std::string& prefix = pane_.SearchText;
  // The third character starts afresh, and so does the first one after a search by line beginning,
  // whose text is longer than two.
  if (prefix.size() >= kPrefixLength) prefix.clear();
  prefix += character;
  if (prefix.size() < kPrefixLength) return;

  const std::string_view line = text_.CursorText();
  const std::optional<Word> word = console_.delimiters.WordAt(line, text_.cursor.column);
  pane_.SearchWord = word ? word->number : 1;
  if (std::ranges::any_of(prefix, base::IsCapitalLetter)) {
    pane_.SearchWord = 1;
    // With the cursor on the second word of "Chapter One", word->first is 9, so the eight
    // characters "Chapter " go before a typed "Tw". "Chapter Tw" is then looked for at word 1,
    // where a line begins.
    prefix.insert(0, line.substr(0, word ? word->first - 1 : 0));
    prefix = prefix.substr(0, kLongestSearchText);
  }
  Search(60);
}

void CursorKeys::SearchOn() {
  // Comes before the step below, which needs a line to go to.
  if (pane_.SearchHit && AtEnd(text_, kDown)) {
    console_.speech.SendSpeech("Не на+йдено"_cp);
    return;
  }
  // The search includes the cursor's line, so a hit there has to be stepped over, or Space would
  // find it again.
  if (std::exchange(pane_.SearchHit, false)) ++text_.cursor.line;
  Search(0);
}

void CursorKeys::Search(int failure_level) {
  const std::optional<Place> match = FindWordPrefix(text_, text_.cursor.line, pane_.SearchText,
                                                    pane_.SearchWord, console_.delimiters);
  if (match) {
    text_.cursor.line = match->line;
    // A search by line beginning leaves the column alone; a short one puts the cursor on the word
    // it found.
    if (pane_.SearchText.size() <= kPrefixLength) text_.cursor.column = match->column;
    pane_.SearchHit = true;
  }
  Redraw();
  if (!match) return console_.tones.PlayTone({400, 100ms, failure_level});
  SayLine();
}

void CursorKeys::SignalEdge(std::string_view word) {
  Sound(500, 50ms);
  console_.speech.SendSpeech(word);
}

// False means that there is no word at the cursor; SayPlace then names the character instead.
bool CursorKeys::SayWord() {
  const std::string_view line = text_.CursorText();
  const std::optional<Word> word = console_.delimiters.WordAt(line, text_.cursor.column);
  if (word) console_.speech.SayMessage(word->WithBreakIn(line));
  return word.has_value();
}

void CursorKeys::SayPlace(bool whole_line) {
  const std::string_view line = text_.CursorText();
  if (IsBlank(line)) {
    console_.speech.SendSpeech("Пусто"_cp);
  } else if (whole_line) {
    console_.speech.SayMessage(line);
  } else if (!SayWord()) {
    console_.speech.SayCharName(CharAt(line, text_.cursor.column));
  }
}

}  // namespace editor
