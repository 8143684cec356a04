/*
 * Keeps the lines of a panel with one cursor and answers the movement keys. MoveInLine says what
 * it comes to, while MoveBetweenLines moves the cursor and leaves the saying of the new line to
 * its caller, apart from signals at the edges. Both change the cursor through GoToLine and
 * GoToColumn, which hold it in range. A change of line keeps the column, so the cursor may stand
 * beyond the end of the text.
 */
#include "tutor/engine/panels/text_panel.h"

#include <algorithm>
#include <utility>

#include "tutor/engine/text/characters.h"

namespace tutor {
namespace {

using platform::Alt;
using platform::Ctrl;
using platform::Shift;

constexpr int kLastColumn = 255;
// A pupil who has come so far to the right is lost.
constexpr int kLostColumn = 225;
constexpr int kPageStep = 5;
constexpr int kRateStep = 5;
constexpr int kSlowestRate = 100;

}  // namespace

TextPanel::TextPanel(Voice& voice, PanelLines lines, Edges edges)
    : voice_(voice), lines_(std::move(lines)), edges_(edges) {
  // Sends each line through the cut to the profile's width. A later change of profile does not cut
  // them again.
  for (int number = 1; number <= LineCount(); ++number) SetLine(number, Line(number));
}

void TextPanel::SetLine(int number, std::string_view text) {
  // The text may be a view of the very line that is replaced, as in the constructor, so the new
  // string is built before the old one goes.
  lines_[number - 1] = std::string(text.substr(0, LineWidth(voice_.CurrentProfile())));
}

void TextPanel::GoToLine(int number) { cursor_.row = std::clamp(number, 1, LineCount()); }

void TextPanel::GoToColumn(int column) { cursor_.column = std::clamp(column, 1, kLastColumn); }

// With words at columns 1, 6 and 12, a cursor at 8 gives 2: the gap after a word counts as part of
// it.
int TextPanel::WordIndex() const {
  const std::vector<Word> words = SplitWords(CurrentText());
  const auto reached = [&](const Word& word) { return word.column <= cursor_.column; };
  return static_cast<int>(std::count_if(words.begin(), words.end(), reached));
}

void TextPanel::MoveInLine(Key key) {
  if (key == Key::kF5) voice_.SayLessonLine(CurrentText());
  if (key == Shift(Key::kF5)) SayPosition();
  // After the beep the step to column 0 is held at 1, so the first character is said again.
  if (key == Key::kLeft && cursor_.column == 1) voice_.BeepTimes(1);
  if (key == Key::kLeft) StepTo(cursor_.column - 1);
  if (key == Key::kRight) StepTo(cursor_.column + 1);
  if (key == Key::kHome) StepTo(1);
  // Lands on the last character. An empty line gives 0, which becomes column 1.
  if (key == Key::kEnd) StepTo(static_cast<int>(CurrentText().size()));
  if (key == Ctrl(Key::kLeft)) JumpToWord(/*forward=*/false);
  if (key == Ctrl(Key::kRight)) JumpToWord(/*forward=*/true);
}

void TextPanel::SayPosition() {
  voice_.SayLessonLine(std::to_string(cursor_.row));
  voice_.SayLessonLine(std::to_string(cursor_.column));
}

void TextPanel::StepTo(int column) {
  GoToColumn(column);
  const bool far_out = cursor_.column > std::ssize(CurrentText()) + 1;
  far_out ? voice_.SayCharacterName(kFrameDot) : SayCharacterUnderCursor();
  // Compared for equality, so the warning comes on this column alone and not on each step beyond
  // it.
  if (cursor_.column == kLostColumn) {
    voice_.SayLessonLine("сюда не надо"_cp);
    voice_.SayLessonLine("лучше нажмите хоум и вернитесь к началу строки"_cp);
  }
}

void TextPanel::SayCharacterUnderCursor() {
  voice_.SayCharacterName(CharacterAt(CurrentText(), cursor_.column));
}

// With words at columns 1, 6 and 12, going back from 8 leads to 6, the start of the current word,
// and from 6 to 1. Going forward from 8 leads to 12. Two beeps tell of the last word, from
// whichever side it is reached, and of the first when going back.
void TextPanel::JumpToWord(bool forward) {
  const std::vector<Word> words = SplitWords(CurrentText());
  const int count = static_cast<int>(words.size());
  if (count == 0) return voice_.BeepTimes(2);
  int index = WordIndex();
  if (forward) {
    ++index;
  } else if (index > 0 && words[index - 1].column == cursor_.column) {
    --index;
  }
  index = std::clamp(index, 1, count);
  GoToColumn(words[index - 1].column);
  voice_.SayLessonLine(words[index - 1].text);
  if (index == count || (index == 1 && !forward)) voice_.BeepTimes(2);
}

bool TextPanel::MoveBetweenLines(Key key) {
  // In a list of fewer than 5 lines the page keys stay on the line, but still return true, so it
  // is said again.
  const int page = LineCount() >= kPageStep ? kPageStep : 0;
  if (key == Key::kDown || key == Key::kUp) {
    StepToLine(cursor_.row + (key == Key::kDown ? 1 : -1));
  } else if (key == Key::kPgDn || key == Key::kPgUp) {
    PageTo(cursor_.row + (key == Key::kPgDn ? page : -page));
  } else if (key == Ctrl(Key::kPgDn) || key == Ctrl(Key::kPgUp)) {
    GoToLine(key == Ctrl(Key::kPgDn) ? LineCount() : 1);
  } else {
    return false;
  }
  return true;
}

// Past either end, kStop leaves the cursor where it is, and kWrap takes it to the other end.
void TextPanel::StepToLine(int number) {
  if (number >= 1 && number <= LineCount()) return GoToLine(number);
  if (edges_ == Edges::kStop) return voice_.SayLessonLine("край"_cp);
  GoToLine(number < 1 ? LineCount() : 1);
}

void TextPanel::PageTo(int number) {
  number >= 1 && number <= LineCount() ? GoToLine(number) : voice_.BeepTimes(3);
}

void TextPanel::ChangeSpeechRate(Key key) {
  if (key != Alt('W') && key != Alt('S')) return;
  const bool faster = key == Alt('W');
  // A smaller number is faster speech, so Alt+W subtracts.
  const int wanted = voice_.CurrentSpeechRate() + (faster ? -kRateStep : kRateStep);
  voice_.SetSpeechRate(std::clamp(wanted, 0, kSlowestRate));
  // A difference means that the clamp cut the step. From 5 to 0 is still "faster"; one more press
  // wants -5, gets 0, and the limit is named.
  if (wanted == voice_.CurrentSpeechRate()) {
    voice_.SayLessonLine(faster ? "быстрее"_cp : "медленее"_cp);
  } else {
    voice_.SayLessonLine(faster ? "самый быстрый"_cp : "самый медленный"_cp);
  }
}

}  // namespace tutor
