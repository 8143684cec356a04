/*
 * Reads text aloud through a PhraseReader while watching the keyboard. ReadContinuous moves the
 * text's own cursor along as it goes, ReadOn adds the clean-up of keys and screen, and
 * ReadRestOfLine leaves the cursor alone.
 */
#include "editor/ui/reading.h"

#include "editor/speech/phrase_reader.h"

namespace editor {

std::optional<Key> ReadContinuous(Console& console, LineStore& text) {
  Speech& speech = console.speech;
  PhraseReader reader(speech, console.input.Keyboard());
  Place& cursor = text.cursor;
  const Place start = cursor;
  Place step = cursor;
  std::optional<Key> key;
  speech.SetTempo(speech.reading_rate);
  // Without a key the loop ends by the break after the last line, and the result is then empty.
  for (bool after_empty_line = false; !(key = console.input.GetInput());) {
    step = cursor;
    const bool empty = IsBlank(text.CursorText());
    const bool last = cursor.line >= text.Count();
    reader.ReadWords(text.CursorText(), cursor.column, empty || last);
    // The line may be unfinished, so the cursor is not moved on before GetInput has looked at the
    // key.
    if (console.input.Keyboard().KeyWaiting()) continue;
    // The user who listens to a long text keeps his changes all the same.
    console.input.RunIdleDutyIfDue();
    // The first of several empty lines gets the long pause, those after it the short one.
    if (empty) speech.Pause(after_empty_line ? 250ms : 500ms);
    after_empty_line = empty;
    cursor.column = 1;
    if (last) break;
    ++cursor.line;
  }
  if (key == Key::kEsc) cursor = start;
  if (key == Alt('D')) cursor = step;
  speech.SetTempo(speech.tempo);
  console.tones.PlayTone({1000, 150ms, 100});
  return key;
}

void ReadOn(Console& console, Pane& pane) {
  ReadContinuous(console, pane.text);
  console.input.DropWaitingKeys();
  console.display.RedrawWindow(pane);
}

void ReadRestOfLine(Console& console, const LineStore& text) {
  const auto all_signs_named = console.speech.PausingAt(kNoPauseChars);
  const platform::Keyboard& keyboard = console.input.Keyboard();
  // A copy, so the reader's progress does not move the cursor.
  int column = text.cursor.column;
  PhraseReader(console.speech, keyboard).ReadWords(text.CursorText(), column, true);
  // Something other than blanks was left unread, so the reading was cut short.
  if (column <= Length(base::TrimRight(text.CursorText()))) console.tones.Beep({500, 100ms});
  // A character only stops the reading; an arrow also moves.
  if (keyboard.KeyWaiting() && !IsExtended(keyboard.PeekKey()->Meaning())) console.input.GetInput();
}

}  // namespace editor
