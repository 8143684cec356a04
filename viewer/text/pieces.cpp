/*
 * Splits text at punctuation and, on request, before capitals, so that it can be spoken piece by
 * piece. PieceJoiner puts its carry before each new line, cuts the two together and keeps the
 * unfinished rest as the next carry. Lines therefore have to be added in order, with Finish called
 * after the last.
 */
#include "viewer/text/pieces.h"

#include <utility>

#include "base/letters.h"
#include "base/minus_sign.h"
#include "base/text.h"
#include "viewer/text/strings.h"

namespace viewer {
namespace {

constexpr std::size_t kMaxJoinedLength = 160;

// A hyphen at the end of a line breaks a word only between letters: "в 1941-" and "1945 годах"
// are two numbers, which the hyphen, kept, parts as a dash.
bool BreaksWord(std::string_view carry, std::string_view line) {
  return carry.size() > 1 && carry.ends_with('-') && base::IsLetter(carry[carry.size() - 2]) &&
         !line.empty() && base::IsLetter(line.front());
}

}  // namespace

CutText CutIntoPieces(std::string_view text, bool by_capitals) {
  CutText cut;
  const auto end_piece = [&] { cut.pieces.push_back(std::exchange(cut.rest, {})); };
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (by_capitals && base::IsCapitalLetter(c)) {
      // A second capital closes the piece before it: "Иван Петров" gives "Иван " and leaves
      // "Петров" in the rest.
      if (cut.rest.capital) end_piece();
      cut.rest.capital = true;
    }
    cut.rest.text += c;
    if (base::Contains(kPieceEnders, c) && base::MayEndPieceBefore(text, at + 1)) end_piece();
  }
  return cut;
}

Piece ClosingPiece(std::string_view rest, bool by_capitals) {
  const bool cyrillic_capital =
      !rest.empty() && base::IsCyrillicLetter(rest.front()) && base::IsCapitalLetter(rest.front());
  return {std::string(rest), by_capitals && cyrillic_capital};
}

bool IsOneCharacterRepeated(std::string_view text) {
  return text.size() > 1 && text.find_first_not_of(text.front()) == text.npos;
}

std::vector<Piece> PieceJoiner::AddLine(std::string_view line) {
  line = base::Trim(line);
  // The carry goes out as one piece even when it is empty, so a second blank line yields an empty
  // piece.
  if (line.empty()) return {std::exchange(carry_, {})};

  std::vector<Piece> pieces;
  if (carry_.text.size() + line.size() > kMaxJoinedLength) pieces.push_back(TakeOverflow());
  // Only the text is taken, since the cut below reads it again and finds its capital anew.
  std::string joined = std::exchange(carry_, {}).text;
  if (BreaksWord(joined, line)) {
    joined.pop_back();
  } else {
    joined += ' ';
  }
  const std::string_view text = base::Trim(joined.append(line));
  // This has to come before the cut, because "=" is itself a piece ender. The carry is already
  // empty, so the ruler does not run into the next line.
  if (IsOneCharacterRepeated(text)) {
    pieces.push_back({std::string(text)});
    return pieces;
  }
  const CutText cut = CutIntoPieces(text, by_capitals_);
  pieces.insert(pieces.end(), cut.pieces.begin(), cut.pieces.end());
  carry_ = {std::string(base::TrimRight(cut.rest.text)), cut.rest.capital};
  return pieces;
}

// The first half of a hyphenated word stays behind, unless it is longer than any word.
Piece PieceJoiner::TakeOverflow() {
  std::string& text = carry_.text;
  // Without a blank, rfind gives npos, and adding 1 wraps it to 0: the whole carry is the last
  // word.
  const std::size_t last_word = text.rfind(' ') + 1;
  const bool keeps_word = text.ends_with('-') && text.size() - last_word <= kMaxLineLength;
  Piece overflow = {text.substr(0, keeps_word ? last_word : text.size())};
  text.erase(0, overflow.text.size());
  return overflow;
}

}  // namespace viewer
