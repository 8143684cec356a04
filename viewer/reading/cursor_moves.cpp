/*
 * Moves a 1-based column along the current line and speaks the character, word or table field it
 * reaches. The character commands speak through GoTo, which clamps the column to the line, stores
 * it and indexes the text directly, so its callers rule out blank lines first. At an edge the
 * signal sounds before anything is spoken.
 */
#include "viewer/reading/cursor_moves.h"

#include <algorithm>

#include "base/letters.h"

namespace viewer {
namespace {

int WithinLine(int column, std::string_view line) { return std::min<int>(column, line.size()); }

}  // namespace

void CursorMoves::NextCharacter() {
  DocWindow* window = slots_.Current();
  if (!window) return ui_.SignalEdge();
  std::string line = window->CurrentText();
  int column = window->Column + 1;
  // On a line with text and without NoStop, the column stays one past the end and GoTo brings it
  // back, so the last character is repeated after the signal. With NoStop the next line is entered
  // at column 1.
  if (IsBlank(line) || column > std::ssize(line)) {
    ui_.SignalEdge();
    if (settings_.NoStop) {
      if (window->AtLastLine()) return;
      line = window->GetLine(++window->CurrentLine);
      column = 1;
    }
  }
  if (!IsBlank(line)) return GoTo(*window, line, column);
  window->Column = 1;
  ui_.sounds.Play(EventSound::kBlankLine);
}

void CursorMoves::PreviousCharacter() {
  DocWindow* window = slots_.Current();
  const std::string line = window ? window->CurrentText() : "";
  // A stored column of 30 on a 10-character line counts as 10, so the step lands on 9.
  if (IsBlank(line) || WithinLine(window->Column, line) == 1) return GoToEdge(1);
  GoTo(*window, line, WithinLine(window->Column, line) - 1);
}

void CursorMoves::GoToEdge(int column) {
  DocWindow* window = slots_.Current();
  const std::string line = window ? window->CurrentText() : "";
  ui_.SignalEdge();
  if (!IsBlank(line)) GoTo(*window, line, column);
}

void CursorMoves::GoTo(DocWindow& window, std::string_view line, int column) {
  window.Column = WithinLine(column, line);
  ui_.voice.SayChar(line[window.Column - 1]);
}

void CursorMoves::SayCharacterCode(DocWindow& window) {
  const std::string line = window.CurrentText();
  if (!line.empty()) ui_.voice.Say(std::to_string(line[WithinLine(window.Column, line) - 1]));
}

void CursorMoves::Word(DocWindow& window, Direction direction) {
  if (DbfTable* table = window.Table()) {
    return table->MoveField(direction) ? ui_.voice.Say(table->Field().name) : ui_.SignalEdge();
  }
  const std::string line = window.CurrentText();
  // Interval mode matters only forwards; backwards NeighbourWord finds the word whatever the mode.
  const bool by_blanks = direction == Direction::kForward && settings_.Local == WordMode::kInterval;
  const auto word = by_blanks ? NextWordBounds(line, window.Column)
                              : NeighbourWord(line, window.Column, direction);
  if (!word) return ui_.SignalEdge();
  window.Column = word->column;
  if (base::IsCapitalLetter(word->text.front())) ui_.sounds.Play(Signal::kCapital);
  const auto symbols = ui_.voice.SpeakAllSymbols(settings_.Symbols);
  ui_.voice.SayDocText(word->text);
}

}  // namespace viewer
