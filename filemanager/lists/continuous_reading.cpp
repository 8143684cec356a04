/*
 * Reads a list aloud from the cursor on, line by line, until the last line is done or an input
 * comes. The cursor in the caller's buffer moves along with the voice. Words left over at the end
 * of a line are held in piece_ and go into the next call, so speech can run on across lines.
 */
#include "filemanager/lists/continuous_reading.h"

#include "base/text.h"
#include "filemanager/lists/prefix_search.h"
#include "filemanager/lists/signals.h"

namespace filemanager {
namespace {

constexpr auto kParagraphPause = 500ms;
constexpr auto kFurtherEmptyLinePause = 250ms;

class Reading {
 public:
  Reading(LineBuffer& lines, speech::Engine& voice, KeyReader& keys, PausePolicy pauses)
      : lines_(lines), voice_(voice), keys_(keys), pauses_(pauses) {}

  void Run() {
    const ListPlace start = Cursor();
    ListPlace line_start = start;
    std::optional<Key> stop_key;
    while (!at_end_ && !(stop_key = keys_.GetInput())) {
      line_start = Cursor();
      ReadLine();
    }
    // Esc goes back to where reading began, Alt-D to where the last ReadLine began; other keys
    // leave the cursor where the voice stopped. At the end of the text stop_key is empty and
    // neither applies.
    if (stop_key == Key::kEsc) MoveTo(start);
    if (stop_key == platform::Alt('D')) MoveTo(line_start);
  }

 private:
  ListPlace Cursor() const { return {lines_.CursorLine, lines_.CursorColumn}; }

  void MoveTo(ListPlace place) {
    lines_.CursorLine = place.line;
    lines_.CursorColumn = place.column;
  }

  void ReadLine() {
    std::string line(base::TrimRight(lines_.CursorText()));
    const bool empty = line.empty();
    const bool last = lines_.CursorLine == lines_.LineCount();
    if (empty || last) line += speech::kEndOfText;
    voice_.ReadWords(line, lines_.CursorColumn, piece_);

    if (empty) PauseForEmptyLine();
    after_empty_line_ = empty;

    // In a line of 40 characters, column 12 with nothing held means that reading was stopped, and
    // the cursor stays there. With a piece held, the line counts as done.
    const bool cut_short = lines_.CursorColumn <= std::ssize(line) && piece_.empty();
    if (cut_short) return;
    at_end_ = last;
    MoveTo({.line = last ? lines_.CursorLine : lines_.CursorLine + 1});
  }

  // Three empty lines in a row take 500 + 250 + 250 ms under kAll. A policy that is neither kAll
  // nor kNone skips the first pause.
  void PauseForEmptyLine() {
    if (after_empty_line_ && pauses_ != PausePolicy::kNone) keys_.Pause(kFurtherEmptyLinePause);
    if (!after_empty_line_ && pauses_ == PausePolicy::kAll) keys_.Pause(kParagraphPause);
  }

  LineBuffer& lines_;
  speech::Engine& voice_;
  KeyReader& keys_;
  PausePolicy pauses_;
  std::string piece_;  // The end of the previous line, which is spoken with the next one.
  bool after_empty_line_ = false;
  bool at_end_ = false;
};

}  // namespace

void ReadContinuously(LineBuffer& lines, speech::Engine& voice, KeyReader& keys,
                      PausePolicy pauses) {
  voice.Driver().SetTempo(voice.Settings().ReadingTempo);
  Reading(lines, voice, keys, pauses).Run();
  voice.Driver().SetTempo(voice.Settings().Tempo);
  voice.PlayTone(kReadingOverTone);
}

}  // namespace filemanager
