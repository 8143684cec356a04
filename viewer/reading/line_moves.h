// Moving from line to line, with a word or a sound about the line that is reached.
#pragma once

#include <string_view>

#include "viewer/reading/line_speaker.h"
#include "viewer/windows/window_slots.h"

namespace viewer {

class LineMoves {
 public:
  LineMoves(const Ui& ui, WindowSlots& slots, LineSpeaker& speaker, const ViewerSettings& settings)
      : ui_(ui), slots_(slots), speaker_(speaker), settings_(settings) {}

  // The commands that take no window work on the current one, and signal when there is none.
  void Step(Direction direction) { Move(slots_.Current(), direction, 1); }
  void Page(DocWindow& window, Direction direction);
  void ShortJump(Direction direction) { Move(slots_.Current(), direction, settings_.Jump[0]); }
  void LongJump(DocWindow& window, Direction direction) {
    Move(&window, direction, settings_.Jump[1]);
  }
  // To the first or the last line.
  void ToEdge(Direction direction);

  void BlankLineJump(DocWindow& window, Direction direction);
  void ParagraphJump(DocWindow& window, Direction direction);

 private:
  void Move(DocWindow* window, Direction direction, LineNumber lines);
  bool JumpTo(DocWindow& window, Direction direction, bool (*is_wanted)(std::string_view));
  void AnnounceBlock(const DocWindow& window);
  void AnnounceLine(std::string_view line, Direction direction);
  void AnnounceParagraph();
  void SayFirstWord(std::string_view line, Direction direction);

  Ui ui_;
  WindowSlots& slots_;
  LineSpeaker& speaker_;
  const ViewerSettings& settings_;
};

}  // namespace viewer
