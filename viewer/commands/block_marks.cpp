/*
 * Keeps a window's marked block in its BlockBegin and BlockEnd, line numbers from 1 with 0 for
 * unset, and speaks each change.
 */
#include "viewer/commands/block_marks.h"

#include "viewer/sound/phrases.h"

namespace viewer {

void BlockMarks::MarkBlockBegin(DocWindow& window, From from) {
  window.BlockBegin = window.CurrentLine;
  // The old end might lie above the new beginning.
  window.BlockEnd = 0;
  voice_.Say(from == From::kMenu ? "нача+ло бло+ка."_cp : "нача+ло."_cp);
}

void BlockMarks::MarkBlockEnd(DocWindow& window, From from) {
  if (window.CurrentLine < window.BlockBegin)
    return voice_.Say("оши+бка.  коне+ц вы+ше нача+ла."_cp);
  window.BlockEnd = window.CurrentLine;
  if (window.BlockBegin == 0) {
    window.BlockBegin = 1;
    voice_.Say("бло+к отме+чен с пе+рвой строки+."_cp);
  }
  voice_.Say(from == From::kMenu ? "коне+ц бло+ка."_cp : "коне+ц."_cp);
}

void BlockMarks::UnmarkBlock(DocWindow& window, From from) {
  window.BlockBegin = window.BlockEnd = 0;
  voice_.Say(from == From::kMenu ? "бло+к разме+чен."_cp : "разме+чен."_cp);
}

void BlockMarks::SayMarkedLines(DocWindow& window) {
  if (!window.BlockMarked()) return voice_.Say("Бло+к неотме+чен."_cp);
  SayLinesDone(voice_, window.BlockEnd - window.BlockBegin + 1, R"(ж слово\отме+чен\а\о\о)"_cp);
}

}  // namespace viewer
