/*
 * Turns keys into cursor moves, marks and searches, and speaks the outcome. ListViewKeys looks up
 * a command or passes a character to the search; a command that moves sets the cursor in the
 * LineBuffer and calls Show, which corrects the column, scrolls and paints, before it speaks the
 * new place. The list and the window are held by reference, so the cursor, the scroll position and
 * the typed text outlive the view. SearchHit links a successful search to the next Space.
 */
#include "filemanager/lists/list_view.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "filemanager/lists/continuous_reading.h"
#include "filemanager/lists/list_painter.h"
#include "filemanager/lists/signals.h"
#include "speech/phrases.h"

namespace filemanager {

ListWindow PlainWindow(int left, int width, int height) {
  return {{.CursorAttr = 0x17,
           .MarkAttr = 0x24,
           .WindowAttr = 0x70,
           .ShadowAttr = 0x02,
           .Frame = windows::kRaisedFrame,
           .Left = left,
           .Top = 10,
           .Width = width,
           .Height = height},
          /*WholeLineSpeech=*/true};
}

void ListView::Show() {
  const int length = static_cast<int>(lines_.CursorText().size());
  // Commands such as Left and Right set the column unchecked and rely on this. The line needs at
  // least one character, or the bounds cross.
  lines_.CursorColumn = std::clamp(lines_.CursorColumn, 1, length);
  ShowCursorLine(console_.screen, lines_, window_);
}

platform::Position ListView::CursorCell() const {
  return window_.CellOf(lines_.CursorColumn, lines_.CursorLine);
}

void ListView::ListViewKeys(Key key) {
  static constexpr platform::Binding<ListView> kBindings[] = {
      {Key::kUp, &ListView::Up},
      {Key::kDown, &ListView::Down},
      {Key::kPgUp, &ListView::PageUp},
      {Key::kPgDn, &ListView::PageDown},
      {Ctrl(Key::kPgUp), &ListView::FirstLine},
      {Ctrl(Key::kPgDn), &ListView::LastLine},
      {Ctrl(Key::kHome), &ListView::PreviousMark},
      {Ctrl(Key::kEnd), &ListView::NextMark},
      {Key::kLeft, &ListView::Left},
      {Key::kRight, &ListView::Right},
      {Key::kHome, &ListView::Home},
      {Key::kEnd, &ListView::End},
      {Ctrl(Key::kLeft), &ListView::PreviousWord},
      {Ctrl(Key::kRight), &ListView::NextWord},
      {Key::kIns, &ListView::ToggleMark},
      {speech::kShiftIns, &ListView::ToggleAllMarks},
      {Key::kF5, &ListView::SayCursorLine},
      {Key::kF6, &ListView::ReadFromCursor},
      {Key::kSpace, &ListView::ContinueSearch},
      {Key::kBackspace, &ListView::EraseSearchCharacter},
  };
  constexpr auto kSearchCharacters = base::CharSet::Range('!', 0xFE);

  // The table is asked first. Space lies outside the search characters, so it can continue a
  // search but cannot be typed into one.
  if (const auto* binding = FindBinding(kBindings, key)) {
    (this->*binding->command)();
  } else if (kSearchCharacters.Has(CharacterOf(key))) {
    TypeSearchCharacter(CharacterOf(key));
  }
}

void ListView::SignalMark() {
  if (lines_.IsMarked(lines_.CursorLine)) console_.voice.PlayTone(kMarkedLineTone);
}

void ListView::Step(int step, const platform::Tone& end_tone) {
  // At either end the cursor stays, and the tone and the edge word take the place of the move.
  if (HasLine(lines_.CursorLine + step)) {
    lines_.CursorLine += step;
    Show();
  } else {
    console_.voice.PlayTone(end_tone);
    console_.voice.SayMessage(kEdgeWord);
  }
}

void ListView::StepListLine(int step) {
  window_.search.SearchHit = false;
  Step(step, kListEndTone);
  // Also reached when the step was refused, so the same line is heard again after the edge word.
  if (window_.WholeLineSpeech || lines_.Traits().spoken_whole) {
    console_.voice.SayMessage(lines_.CursorText());
  } else {
    SayListLine();
  }
  SignalMark();
}

void ListView::StepAndSayLine(int step) {
  Step(step, kNoItemTone);
  const auto word =
      FindWord(lines_.CursorText(), lines_.CursorColumn, words::Seek::kUnder, breaks_);
  // A line without a word for this column is passed in silence.
  if (!word) return;
  const std::string_view text = word->WithBreakIn(lines_.CursorText());
  // A first line is often a path or a mask, whose signs matter.
  lines_.CursorLine == 1 ? SayAllSymbols(console_.voice, text) : console_.voice.SayMessage(text);
}

// A page is one line less than the window. On a last, shorter page the cursor moves only if it
// would otherwise leave the window.
void ListView::PageUp() {
  if (window_.PageByMarkers) return PageToMarker(-1);
  const int page = window_.Height - 1;
  if (window_.TopLine <= 1) {
    RefusePage();
  } else {
    if (window_.TopLine > page || lines_.CursorLine > window_.Height) lines_.CursorLine -= page;
    window_.TopLine = std::max(window_.TopLine - page, 1);
  }
  ArriveOnPage();
}

void ListView::PageDown() {
  if (window_.PageByMarkers) return PageToMarker(+1);
  const int page = window_.Height - 1;
  // The top line that puts the list's last line on the bottom row: 31 for 50 lines in a window of
  // 20. It is below 1 for a short list, so paging down there is refused.
  const int last_top = lines_.LineCount() - page;
  if (window_.TopLine >= last_top) {
    RefusePage();
  } else {
    // With a last top of 31, going down from top 20 takes a cursor on 25 to 44 but leaves one on
    // 35. Neither case passes the end while the cursor is within the window.
    if (window_.TopLine + page <= last_top || lines_.CursorLine < last_top) {
      lines_.CursorLine += page;
    }
    window_.TopLine = std::min(window_.TopLine + page, last_top);
  }
  ArriveOnPage();
}

void ListView::PageToMarker(int step) {
  constexpr auto kPageMarker = "#СТРАНИЦА="_cp;
  int line = lines_.CursorLine + step;
  while (HasLine(line) && !base::Contains(lines_.GetBufferLine(line), kPageMarker)) line += step;
  if (HasLine(line)) {
    lines_.CursorLine = line;
  } else if (step > 0 || lines_.CursorLine > 1) {
    RefusePage();
  }
  ArriveOnPage();
}

void ListView::FirstLine() {
  window_.TopLine = lines_.CursorLine = lines_.CursorColumn = 1;
  ArriveOnPage();
}

void ListView::LastLine() {
  // Set here because Show scrolls no more than it must, and would leave a window that already
  // reaches past the end as it is.
  window_.TopLine = std::max(lines_.LineCount() - window_.Height + 1, 1);
  lines_.CursorLine = lines_.LineCount();
  // In an editable list this is the trailing blank, just behind the text: column 3 for `ab `.
  lines_.CursorColumn = lines_.Traits().editable ? static_cast<int>(lines_.CursorText().size()) : 1;
  ArriveOnPage();
}

void ListView::RefusePage() {
  console_.voice.PlayTone(kLastPageTone);
  // Drops keys typed ahead, so that a held paging key does not queue up more refusals.
  console_.keys.FlushKeys();
}

void ListView::ArriveOnPage() {
  window_.search.SearchHit = false;
  Show();
  SayListLine();
  SignalMark();
}

void ListView::JumpToMark(int step) {
  window_.search.SearchHit = false;
  // Starts beside the cursor line, so its own mark is not found. If there is no other, the line is
  // spoken again after the tone.
  int line = lines_.CursorLine + step;
  while (HasLine(line) && !lines_.IsMarked(line)) line += step;
  if (HasLine(line)) {
    lines_.CursorLine = line;
    Show();
  } else {
    console_.voice.PlayTone(kNoMoreMarksTone);
  }
  SayCursorLine();
}

void ListView::MoveToColumn(int column) {
  lines_.CursorColumn = column;
  Show();
  // Show must run first: Left from column 1 asks for column 0, which it corrects to 1. The index
  // here would otherwise be -1.
  console_.voice.SayCharName(lines_.CursorText()[lines_.CursorColumn - 1]);
}

void ListView::MoveToWord(words::Seek seek) {
  const auto word = FindWord(lines_.CursorText(), lines_.CursorColumn, seek, breaks_);
  if (!word) return;
  lines_.CursorColumn = word->first;
  Show();
  SayAllSymbols(console_.voice, word->WithBreakIn(lines_.CursorText()));
}

void ListView::ToggleMark() {
  const bool was_marked = lines_.IsMarked(lines_.CursorLine);
  lines_.SetMarked(lines_.CursorLine, !was_marked);
  Show();
  // Setting a mark is shown but not spoken.
  if (was_marked) console_.voice.SayMessage("Снял"_cp);
}

void ListView::ToggleAllMarks() {
  // Goes by the last toggle of the whole list, not by single marks. If one mark is taken off after
  // marking all, this clears the rest.
  lines_.MarkAll(!lines_.AllMarked());
  Show();
  console_.voice.SayMessage(lines_.AllMarked() ? "Отмечены все"_cp : "Все метки сняты"_cp);
}

void ListView::SayCursorLine() { SayAllSymbols(console_.voice, lines_.CursorText()); }

void ListView::SayListLine() {
  const std::string_view text = base::TrimRight(lines_.CursorText());
  if (text.empty()) return console_.voice.SayMessage("пу+сто"_cp);
  ReadByWords(console_.voice, text);
}

void ListView::ReadFromCursor() {
  window_.search.SearchHit = false;
  ReadContinuously(lines_, console_.voice, console_.keys);
  console_.keys.FlushKeys();
  // The reading has moved the cursor, so the window must catch up.
  Show();
}

void ListView::TypeSearchCharacter(char character) {
  console_.voice.SayCharName(character);
  if (!window_.search.Type(character)) return;
  // Fixes the text and the word number that Find uses, so it must precede the search. The search
  // includes the cursor line, which may itself be the answer.
  window_.search.Aim(lines_, breaks_);
  SearchFrom(lines_.CursorLine);
}

void ListView::EraseSearchCharacter() {
  if (const auto erased = window_.search.Erase()) {
    console_.voice.SayMessage("Стёр"_cp);
    console_.voice.SayCharName(*erased);
  }
}

void ListView::ContinueSearch() {
  const int line = lines_.CursorLine + (std::exchange(window_.search.SearchHit, false) ? 1 : 0);
  if (!HasLine(line)) return console_.voice.SayMessage(kEdgeWord);
  SearchFrom(line);
}

void ListView::SearchFrom(int line) {
  const auto match = window_.search.Find(lines_, line, breaks_);
  if (!match) return console_.voice.PlayTone(kNotFoundTone);
  // Set after the match alone; a failed search leaves the cursor where it was.
  window_.search.SearchHit = true;
  lines_.CursorLine = match->line;
  lines_.CursorColumn = match->column;
  Show();
  SayCursorLine();
}

}  // namespace filemanager
