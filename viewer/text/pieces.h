// Cuts document text into the short pieces in which it is spoken.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace viewer {

inline constexpr std::string_view kPieceEnders = ".,;?!)]}:=";

struct Piece {
  bool operator==(const Piece&) const = default;

  std::string text;
  bool capital = false;  // The capital-letter signal comes before it.
};

struct CutText {
  std::vector<Piece> pieces;
  Piece rest;  // What follows the last piece's end.
};

// With `by_capitals` no piece holds more than one capital letter. A dash or hyphen after a piece's
// end stays in that piece.
CutText CutIntoPieces(std::string_view text, bool by_capitals);
// The rest when nothing more follows: only a Cyrillic capital at its very start is signalled.
Piece ClosingPiece(std::string_view rest, bool by_capitals);
// A ruler such as "=====", which is spoken whole so that it can be counted.
bool IsOneCharacterRepeated(std::string_view text);

// Carries the unfinished end of each line over to the next, so that sentences and hyphenated words
// are heard whole.
class PieceJoiner {
 public:
  explicit PieceJoiner(bool by_capitals) : by_capitals_(by_capitals) {}

  // The pieces that a line completes. A blank line completes everything.
  std::vector<Piece> AddLine(std::string_view line);
  // What is left at the end of the text.
  Piece Finish() const { return ClosingPiece(carry_.text, by_capitals_); }
  void DropCarry() { carry_ = {}; }

 private:
  Piece TakeOverflow();

  bool by_capitals_;
  Piece carry_;
};

}  // namespace viewer
