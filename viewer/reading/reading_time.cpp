/*
 * Adds up the speaking time of a range of lines, then shows and speaks the total. The public
 * commands choose the range and the screen corner, and Tell does the output and waits for the
 * user. The block commands go through TellBlockTime, which stops early when no block is marked.
 */
#include "viewer/reading/reading_time.h"

#include "viewer/sound/phrases.h"
#include "viewer/text/speaking_time.h"

namespace viewer {
namespace {

constexpr int kHighestClickHertz = 5000;
// The time is shown this far to the right of a corner: the window's, or that of the menu's item.
constexpr int kTimeIndent = 18;
constexpr Position kMenuCorner{5, 6};

}  // namespace

std::string ReadingTime::EstimateReadingTime(const DocWindow& window, LineNumber first,
                                             LineNumber last) {
  std::int64_t ticks = 0;
  // Both ends are included, and lines beyond the document are not counted. A range that starts
  // after its end gives a time of zero. The click on each line lets the user hear that the count
  // is going on.
  for (LineNumber line = first; line <= std::min(last, window.LineCount()); ++line) {
    ui_.sounds.Click(kHighestClickHertz);
    ticks += SpeakingTicks(window.GetLine(line), settings_.Empty_Delay);
  }
  return FormatTicks(ticks);
}

void ReadingTime::SayRemainingTime(DocWindow& window) {
  ui_.voice.Say("оста+лось "_cp);
  Tell(EstimateReadingTime(window, window.CurrentLine, window.LineCount()),
       {window.rect.x1, window.rect.y1});
}

void ReadingTime::SayBlockTime(DocWindow& window) {
  TellBlockTime(window, {window.rect.x1, window.rect.y1});
}

void ReadingTime::SayBlockTimeInMenu(DocWindow& window) {
  TellBlockTime(window, kMenuCorner);
  // This runs after the wait in Tell, which leaves its key in the buffer; otherwise the menu would
  // receive that key.
  ui_.input.DiscardKeys();
}

void ReadingTime::TellBlockTime(const DocWindow& window, Position corner) {
  if (!window.BlockMarked()) return SayBlockNotMarked(ui_.voice);
  ui_.voice.Say("вре+мя."_cp);
  Tell(EstimateReadingTime(window, window.BlockBegin, window.BlockEnd), corner);
}

void ReadingTime::Tell(const std::string& time, Position corner) {
  ui_.display.WriteAt({corner.column + kTimeIndent, corner.row}, ' ' + time + ' ',
                      ui_.display.Colours().Frame);
  ui_.voice.Say(time);
  alarms_.AwaitUser();
}

}  // namespace viewer
