// The passes over a whole text that come before the reading rules.
#pragma once

#include <string>
#include <string_view>

#include "speech/settings.h"

namespace speech {

// From the other common layout of the Ukrainian letters into ours.
char SwapUkrainianLayout(char c);

// Drops leading and doubled blanks, converts the layout, and turns an apostrophe that parts a
// consonant from a vowel into the hard sign.
std::string PrepareUkrainian(std::string_view text, const SpeechSettings& settings);

// The umlauts of code page 437, whose codes are Cyrillic letters in ours.
struct Umlaut {
  char small;
  char capital;
  char read_as;
  std::string_view name;
};

// Null for any other character.
const Umlaut* FindUmlaut(char c);

// Makes a word of the first prefix "aus", and replaces the umlauts that touch a Latin letter.
std::string PrepareGerman(std::string text);

}  // namespace speech
