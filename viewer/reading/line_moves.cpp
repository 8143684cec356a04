/*
 * Changes the window's current line and tells the user what kind of line was reached. Steps, pages
 * and jumps of a set length go through Move, which clamps the target, announces block and line,
 * and then reads the line if the Line setting is on. The searches for a blank line or a paragraph
 * share JumpTo, which takes the test as a function and leaves the column alone.
 */
#include "viewer/reading/line_moves.h"

#include <algorithm>

namespace viewer {
namespace {

constexpr LineNumber kPageLines = 20;
// A line that is indented this far is a heading or verse.
constexpr std::size_t kDeepIndent = 10;

// One to nine leading blanks make a paragraph, unless a dash follows them. For an empty or
// all-blank line the search gives npos, which fails the upper bound, so line[indent] is not
// reached.
bool IsParagraphStart(std::string_view line) {
  const std::size_t indent = line.find_first_not_of(' ');
  return indent > 0 && indent < kDeepIndent && line[indent] != '-';
}

}  // namespace

void LineMoves::Page(DocWindow& window, Direction direction) {
  Move(&window, direction, kPageLines);
}

void LineMoves::Move(DocWindow* window, Direction direction, LineNumber lines) {
  const bool forward = direction == Direction::kForward;
  if (!window || window->LineCount() == 0 ||
      (forward ? window->AtLastLine() : window->CurrentLine == 1)) {
    return ui_.SignalEdge();
  }
  window->CurrentLine = forward ? std::min(window->CurrentLine + lines, window->LineCount())
                                : std::max<LineNumber>(window->CurrentLine - lines, 1);
  const std::string line = window->CurrentText();
  AnnounceBlock(*window);
  AnnounceLine(line, direction);
  if (settings_.Line) speaker_.ReadLine(*window);
  // A blank line leaves the column as it was, so stepping across one does not lose the place.
  if (!IsBlank(line)) window->Column = std::min<int>(window->Column, line.size());
}

void LineMoves::ToEdge(Direction direction) {
  if (DocWindow* window = slots_.Current()) {
    // An empty document has a count of 0, but the current line is still set to 1.
    window->CurrentLine =
        direction == Direction::kForward ? std::max<LineNumber>(window->LineCount(), 1) : 1;
    window->Column = 1;
  }
  ui_.SignalEdge();
}

void LineMoves::BlankLineJump(DocWindow& window, Direction direction) {
  if (JumpTo(window, direction, IsBlank)) ui_.sounds.Play(EventSound::kBlankLine);
}

void LineMoves::ParagraphJump(DocWindow& window, Direction direction) {
  if (JumpTo(window, direction, IsParagraphStart)) AnnounceParagraph();
}

bool LineMoves::JumpTo(DocWindow& window, Direction direction,
                       bool (*is_wanted)(std::string_view)) {
  const LineNumber count = window.LineCount();
  const int step = StepOf(direction);
  // The search begins beside the current line, not on it. A current line beyond the end is first
  // brought to count + 1, so that a backward search still tests the last line.
  for (LineNumber line = std::min(window.CurrentLine, count + 1) + step; line >= 1 && line <= count;
       line += step) {
    if (!is_wanted(window.GetLine(line))) continue;
    window.CurrentLine = line;
    return true;
  }
  ui_.sounds.Play(EventSound::kNothingFurther);
  return false;
}

void LineMoves::AnnounceBlock(const DocWindow& window) {
  const LineNumber line = window.CurrentLine;
  if (line == window.BlockBegin) ui_.voice.Say("Нача+ло бло+ка."_cp);
  if (line == window.BlockEnd) ui_.voice.Say("коне+ц бло+ка."_cp);
  if (line > window.BlockBegin && line < window.BlockEnd) ui_.sounds.Play(EventSound::kInsideBlock);
}

void LineMoves::AnnounceLine(std::string_view line, Direction direction) {
  if (IsBlank(line)) {
    settings_.EmptyLine ? ui_.voice.Say("пуста+я."_cp) : ui_.sounds.Play(EventSound::kBlankLine);
  } else if (IsParagraphStart(line)) {
    AnnounceParagraph();
  } else if (line.starts_with(' ') || !settings_.FirstWord) {
    ui_.sounds.Play(EventSound::kOrdinaryLine);
  } else if (!settings_.Line) {
    // With Line on nothing is said here, because Move reads the whole line next.
    SayFirstWord(line, direction);
  }
}

void LineMoves::AnnounceParagraph() {
  settings_.Indent ? ui_.voice.Say("абза+ц."_cp) : ui_.sounds.Play(EventSound::kParagraph);
}

void LineMoves::SayFirstWord(std::string_view line, Direction direction) {
  // A line without a blank gives npos, which becomes the line's length.
  std::size_t last = std::min(line.find(' '), line.size());
  if (direction == Direction::kForward && settings_.Local == WordMode::kWord) {
    last = std::min(last, line.find_first_of(kPieceEnders));
  }
  const auto symbols = ui_.voice.SpeakAllSymbols(settings_.Symbols);
  ui_.voice.SayDocText(line.substr(0, last + 1));
}

}  // namespace viewer
