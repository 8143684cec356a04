// Cuts a line into the short pieces of word-by-word reading: Latin text at every blank, Cyrillic
// text only at punctuation.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "speech/settings.h"

namespace speech {

// Two silent characters that end a piece, so that the word before them is not left for a next line.
inline constexpr std::string_view kEndOfText{"\0\1", 2};

class LineCutter {
 public:
  // Starts at `index`, from 0, or at the line's last character if that comes earlier.
  LineCutter(std::string_view line, std::size_t index, const SpeechSettings& settings);

  std::size_t Index() const { return index_; }
  bool AtEnd() const { return index_ == line_.size(); }
  // Whether CapitalSignal asks for a tone before the next piece.
  bool AtSignalledCapital() const;
  std::string_view TakePiece();

 private:
  bool AtEndOfPiece() const;

  const SpeechSettings& settings_;
  std::string line_;
  std::size_t index_;
  CharSet delimiters_ = DefaultPauseChars;
};

}  // namespace speech
