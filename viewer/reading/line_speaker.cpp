/*
 * Speaks the text of a line piece by piece, so that a key or a click can break in between pieces.
 * ReadLine prepares the line and cuts it, and Speak does the checking and the talking.
 */
#include "viewer/reading/line_speaker.h"

namespace viewer {

void LineSpeaker::ReadLine(DocWindow& window) {
  std::string line = window.CurrentText();
  const auto [first_silent, last_silent] = settings_.AOS;
  // Columns count from 1 and both ends are silent: 5 and 8 erase four characters from index 4. A
  // first column of 0 turns the zone off.
  if (first_silent > 0 && first_silent <= last_silent && first_silent <= std::ssize(line)) {
    line.erase(first_silent - 1, last_silent - first_silent + 1);
  }
  if (IsBlank(line)) return;
  if (IsOneCharacterRepeated(line)) return ui_.voice.SayDocText(line);

  const auto symbols = ui_.voice.SpeakAllSymbols(settings_.Symbols);
  const CutText cut = CutIntoPieces(FromColumn(line, window.Column), settings_.Capital);
  Speak(cut.pieces);
  // Only a key gets the cut sound. After a click Speak also holds back the closing piece.
  if (ui_.input.KeyWaiting()) return ui_.sounds.Play(EventSound::kLineCut);
  Speak({ClosingPiece(cut.rest.text, settings_.Capital)});
  ui_.input.TakeClicks();
}

void LineSpeaker::Speak(const std::vector<Piece>& pieces) {
  for (const Piece& piece : pieces) {
    if (ui_.input.KeyOrClickWaiting()) return;
    if (piece.capital) ui_.sounds.Play(Signal::kCapital);
    if (!IsBlank(piece.text)) ui_.voice.SayDocText(piece.text);
  }
}

}  // namespace viewer
