/*
 * Edits one line of text and lets the arrow keys swap it for stored answers, with text_ as the
 * working copy and history_ as the source.
 */
#include "viewer/dialogs/history_line.h"

namespace viewer {

void HistoryLine::StartWith(std::string_view text) {
  history_.SetFirstSlot(text);
  text_ = text;
}

void HistoryLine::StartWithUnlessHistory(std::string_view text) {
  if (!history_.Exists()) text_ = text;
}

Key HistoryLine::Run(RunKeys keys, std::string_view prompt) {
  keys.ending.insert(keys.ending.end(), {Key::kF1, Key::kDown, Key::kUp});
  for (;;) {
    kit_.display.WriteField(field_.at, text_, field_.width, kit_.display.Colours().Text);
    if (!prompt.empty()) kit_.voice.Say(prompt);
    if (!text_.empty()) kit_.voice.Say(text_);
    const Key key = EditLine(kit_, field_, text_, keys);
    if (key == Key::kF1) continue;
    if (key != Key::kDown && key != Key::kUp) return key;
    if (!history_.Step(key == Key::kDown ? 1 : -1)) kit_.SignalEdge();
    // Runs after a refused step too: the selected answer then replaces what was typed.
    if (history_.Exists()) Revert();
  }
}

}  // namespace viewer
