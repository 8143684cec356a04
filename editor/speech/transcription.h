// Turns a text into what the driver can pronounce: upper case, with abbreviations spelled, signs
// named or made pauses, and runs of one character counted.
#pragma once

#include <string>
#include <string_view>

#include "base/char_set.h"
#include "editor/speech/language.h"

namespace editor {

// Followed by two digits, a pause of that many tenths of a second.
inline constexpr char kPauseCode = 0x01;
std::string PauseCode(int tenths);

inline constexpr base::CharSet EditorPauseChars{{"\0\"|!(),-./:;?[\\]_{}", 19}};
// With this set every sign is named.
inline constexpr base::CharSet kNoPauseChars{{"\0", 1}};

struct ReadingFlags {
  bool NameBlanks = false;
  // Ukrainian words for "$" and "%". Letters that only one of the languages has switch it.
  bool SecondLanguage = false;
  // The language that the user has set names the signs, whatever the letters read.
  bool SignsInSecondLanguage = false;
  bool RulesOn = true;
  // The signs that are read as pauses, not named.
  base::CharSet ActivePauseChars = kNoPauseChars;
  // The same for "-" and ":", and for "." in numbers.
  base::CharSet SymbolPauseChars = EditorPauseChars;
};

bool IsCyrillicVowel(char c);

std::string Transcribe(std::string_view text, const Language& language, ReadingFlags& flags);

}  // namespace editor
