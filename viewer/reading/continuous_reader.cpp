/*
 * Reads the text of windows aloud line by line, moving the current line along, until the text, the
 * marked block or the user ends it. Whole windows and blocks both go through ReadWindowText, which
 * runs ReadLines, sounds the ending and drops the keys left over. ReadLines looks for input before
 * each line: an arrow jumps, while another key or a click stops. The PieceJoiner carries text over
 * from line to line, so it is finished after the last line and emptied on a jump.
 */
#include "viewer/reading/continuous_reader.h"

#include <utility>

#include "viewer/sound/phrases.h"

namespace viewer {
namespace {

constexpr int kMostPausesInARow = 4;
constexpr int kBlankLinesOfLongGap = 3;
constexpr int kLongGapBells = 10;

}  // namespace

// Goes from the current window to those with higher numbers and does not wrap around. Missing and
// empty windows are passed over; without WinByWin the current window is the only one tried.
void ContinuousReader::ReadAllWindows() {
  for (int number = slots_.CurrentNumber(); number <= WindowSlots::kCount; ++number) {
    DocWindow* window = slots_.At(number);
    if (window && window->LineCount() > 0) {
      slots_.Select(number);
      if (ReadWindowText(*window) == Ending::kStopped) return;
    }
    if (!settings_.WinByWin) return;
  }
}

void ContinuousReader::ReadBlock(DocWindow& window) {
  if (!window.BlockMarked()) return SayBlockNotMarked(ui_.voice);
  // Reading starts at the beginning of the block, and the user's own line comes back when the
  // reading is over, even if it was stopped.
  const base::ScopedValue place(window.CurrentLine, window.BlockBegin);
  ReadWindowText(window, window.BlockEnd);
}

ContinuousReader::Ending ContinuousReader::ReadWindowText(DocWindow& window,
                                                          std::optional<LineNumber> stop_line) {
  const LineNumber count = window.LineCount();
  // A stop line beyond the end of the text is brought back to the last line.
  const bool finished = ReadLines(window, std::min(stop_line.value_or(count), count));
  const Ending ending = !finished   ? Ending::kStopped
                        : stop_line ? Ending::kStopLine
                                    : Ending::kEndOfText;
  SoundEnding(ending);
  ui_.input.DiscardKeys();
  return ending;
}

bool ContinuousReader::ReadLines(DocWindow& window, LineNumber last_line) {
  const auto symbols = ui_.voice.SpeakAllSymbols(settings_.Symbols);
  PieceJoiner joiner(settings_.Capital);
  int blank_lines = 0;
  for (LineNumber next = window.CurrentLine;;) {
    // The carried text is spoken before the poll, so that an arrow pressed during the last words
    // can still lead back into the text.
    if (next > last_line) speaker_.Speak({joiner.Finish()});
    const Interruption interruption = Poll(window);
    if (interruption == Interruption::kStop) return false;
    if (interruption == Interruption::kJump) {
      // Text carried over from the line that was left must not be joined to the line jumped to.
      joiner.DropCarry();
      next = window.CurrentLine;
    }
    // Tested after the poll, because a jump may have moved next to either side of the last line.
    if (next > last_line) return true;
    alarms_.Check();
    // The line being heard is the current one, so that a jump leads away from it.
    window.CurrentLine = next++;
    SpeakLine(window.CurrentText(), joiner, blank_lines);
    painter_.DrawScreen();
  }
}

void ContinuousReader::SpeakLine(std::string_view line, PieceJoiner& joiner, int& blank_lines) {
  // The exchange stands before the bell setting so that each line with text resets the count,
  // whether or not the bells are on. Three blank lines before the text ring them, two do not.
  if (!IsBlank(line) && std::exchange(blank_lines, 0) >= kBlankLinesOfLongGap &&
      settings_.EmptyBell) {
    for (int i = 0; i < kLongGapBells; ++i) ui_.sounds.Play(EventSound::kLongGap);
  }
  speaker_.Speak(joiner.AddLine(line));
  // The count runs on past the limit: six blank lines give four pauses, yet still count as a long
  // gap.
  if (IsBlank(line) && ++blank_lines <= kMostPausesInARow) {
    ui_.voice.Pause(MoreThanTicks(settings_.Empty_Delay));
  }
}

// Takes at most one key per call. On an arrow the window has already been moved when kJump is
// returned, so the caller has to take its place from CurrentLine.
ContinuousReader::Interruption ContinuousReader::Poll(DocWindow& window) {
  if (ui_.input.TakeClicks()) return Interruption::kStop;
  const std::optional<KeyEvent> event = ui_.input.TakeKey();
  if (!event) return Interruption::kNone;
  switch (event->key) {
    case Key::kDown: moves_.BlankLineJump(window, Direction::kForward); break;
    case Key::kUp: moves_.BlankLineJump(window, Direction::kBackward); break;
    case Key::kRight: moves_.ParagraphJump(window, Direction::kForward); break;
    case Key::kLeft: moves_.ParagraphJump(window, Direction::kBackward); break;
    default: return Interruption::kStop;
  }
  return Interruption::kJump;
}

void ContinuousReader::SoundEnding(Ending ending) {
  // A stop by the user and the end of a block sound alike.
  if (ending != Ending::kEndOfText) return ui_.sounds.Play(EventSound::kEndOfReading);
  if (settings_.WinByWin && settings_.Separate_Win) return ui_.sounds.Play(EventSound::kNextWindow);
  // A bell that cannot be heard would only swallow the next key.
  if (settings_.BellOfEnd && settings_.Status) RingUntilHeard();
}

void ContinuousReader::RingUntilHeard() {
  // Rings at least once. The wait of 1 ms only looks for a key and is not meant as a pause between
  // the bells.
  do {
    ui_.sounds.Play(EventSound::kEndOfReading);
  } while (!ui_.input.AwaitKey(1ms) && !ui_.input.TakeClicks());
}

}  // namespace viewer
