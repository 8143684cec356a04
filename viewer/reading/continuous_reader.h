// Reads on by itself, line after line. The arrow keys jump while it reads; any other key, or a
// click, stops it and is used up.
#pragma once

#include <optional>

#include "viewer/reading/alarm_clock.h"
#include "viewer/reading/line_moves.h"
#include "viewer/windows/window_painter.h"

namespace viewer {

class ContinuousReader {
 public:
  ContinuousReader(const Ui& ui, WindowSlots& slots, WindowPainter& painter, LineSpeaker& speaker,
                   LineMoves& moves, AlarmClock& alarms, const ViewerSettings& settings)
      : ui_(ui),
        slots_(slots),
        painter_(painter),
        speaker_(speaker),
        moves_(moves),
        alarms_(alarms),
        settings_(settings) {}

  // The current window and, with WinByWin, those after it.
  void ReadAllWindows();
  void ReadBlock(DocWindow& window);

 private:
  enum class Ending { kEndOfText, kStopLine, kStopped };
  enum class Interruption { kNone, kJump, kStop };

  Ending ReadWindowText(DocWindow& window, std::optional<LineNumber> stop_line = std::nullopt);
  // False when the user stopped it.
  bool ReadLines(DocWindow& window, LineNumber last_line);
  void SpeakLine(std::string_view line, PieceJoiner& joiner, int& blank_lines);
  Interruption Poll(DocWindow& window);
  void SoundEnding(Ending ending);
  void RingUntilHeard();

  Ui ui_;
  WindowSlots& slots_;
  WindowPainter& painter_;
  LineSpeaker& speaker_;
  LineMoves& moves_;
  AlarmClock& alarms_;
  const ViewerSettings& settings_;
};

}  // namespace viewer
