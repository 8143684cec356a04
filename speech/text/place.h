// What a reading rule sees of the text, and what it answers.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/letters.h"

namespace speech {

// A character with its neighbours. Outside the text there are blanks.
struct Place {
  char Written(int offset = 0) const {
    const std::size_t at = index + offset;
    return at < text.size() ? text[at] : ' ';
  }
  char Upper(int offset = 0) const { return base::UpperTable[Written(offset)]; }
  // Whether the character so many further on still belongs to this word.
  bool InWord(int offset) const { return index + offset < word_end; }

  std::string_view text;
  std::size_t index = 0;
  std::size_t word_end = 0;
};

// What the driver gets for the next `length` characters.
struct Reading {
  std::string_view sound;
  std::size_t length = 1;
};

}  // namespace speech
