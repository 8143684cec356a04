// Where a word ends, and whether it is read or spelled out.
#pragma once

#include <cstddef>
#include <string_view>

#include "speech/text/place.h"

namespace speech {

// Behind the word whose first letter is at `first`. A capital begins a new word after small
// letters, and before them: "ABCdef" is two words.
std::size_t EndOfWord(std::string_view text, std::size_t first);

// `word` is at its first letter.
bool IsAbbreviation(const Place& word);

// An apostrophe that is heard as a soft sign, as in "п'ять".
bool IsSofteningApostrophe(const Place& at);

}  // namespace speech
