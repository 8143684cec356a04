/*
 * Finds the end of a word and decides from its letters whether it is read or spelled.
 * IsAbbreviation takes the letters up to the word's `word_end`, so the end must be known before it
 * is asked. It also looks at the characters around the word, because a stress mark or an
 * apostrophe can make a fragment part of a longer word.
 */
#include "speech/text/abbreviations.h"

#include <algorithm>

#include "base/text.h"
#include "speech/text/letter_sets.h"

namespace speech {
namespace {

constexpr std::string_view kAlwaysSpelled[] = {"USA", "ОБСЕ"_cp};
constexpr std::string_view kNeverSpelled[] = {
    "ГДЕ"_cp, "ДА"_cp, "ДО"_cp, "ЗА"_cp, "ИЗ"_cp,  "КТО"_cp, "МНЕ"_cp,
    "НА"_cp,  "НЕ"_cp, "ОН"_cp, "ПО"_cp, "США"_cp, "ЧТО"_cp,
};
constexpr std::string_view kOneLetterWords = "БВКС"_cp;
// Letters that abbreviations do not have.
constexpr std::string_view kWordMarkers = "ЙЪЫЬЯЁ"_cp;

bool IsVowel(char c) { return kVowels.Has(base::UpperLetter(c)); }

bool IsListed(const auto& list, std::string_view word) {
  return std::ranges::find(list, word) != std::end(list);
}

// Keeps the "ст" of "мо+ст" from being spelled for want of a vowel.
bool ContinuesAfterStressMark(const Place& word) {
  return base::Contains("+=", word.Written(-1)) && base::IsCyrillicLetter(word.Written()) &&
         kCyrillicVowels.Has(word.Upper(-2));
}

bool IsLoneLetterRead(const Place& letter) {
  const bool is_word =
      base::Contains(kOneLetterWords, letter.Upper()) && base::Contains(" _", letter.Upper(1));
  // The "п" of "п'ять" is a word of one letter here, since an apostrophe ends a word; it must be
  // read, not named.
  return is_word || IsSofteningApostrophe({letter.text, letter.index + 1});
}

}  // namespace

std::size_t EndOfWord(std::string_view text, std::size_t first) {
  bool all_capitals = base::IsCapitalLetter(text[first]);
  Place at{text, first + 1};
  for (; base::IsLetter(at.Written()); ++at.index) {
    const bool capital = base::IsCapitalLetter(at.Written());
    // `all_capitals` speaks of the letters before this one. In "ABCdef" the C breaks off because a
    // small d follows; in "дляМВД" the М does because it follows a small letter.
    if (capital && (!all_capitals || base::IsSmallLetter(at.Written(1)))) break;
    all_capitals = capital;
  }
  return at.index;
}

bool IsAbbreviation(const Place& word) {
  const std::string_view letters = word.text.substr(word.index, word.word_end - word.index);
  if (ContinuesAfterStressMark(word)) return false;
  if (letters.size() == 1) return !IsLoneLetterRead(word);

  const std::size_t vowels = std::ranges::count_if(letters, IsVowel);
  // This must come before the test for capitals, so that "мвд" is spelled too. "ОБСЕ" needs its
  // list, as two vowels in four letters fail the last rule.
  if (vowels == 0 || IsListed(kAlwaysSpelled, letters)) return true;
  if (!std::ranges::all_of(letters, base::IsCapitalLetter)) return false;
  if (letters.find_first_of(kWordMarkers) != letters.npos) return false;

  const bool lone_outer_vowel =
      vowels == 1 && (IsVowel(letters.front()) || IsVowel(letters.back()));
  // "ЦРУ" passes with its one vowel at the end and "АО" with vowels only; "США" would pass but is
  // listed as a word.
  return (lone_outer_vowel || vowels == letters.size()) && !IsListed(kNeverSpelled, letters);
}

bool IsSofteningApostrophe(const Place& at) {
  return IsApostrophe(at.Written()) && base::Contains("БВДКЛМП"_cp, at.Upper(-1)) &&
         kIotatedVowels.Has(at.Upper(1));
}

}  // namespace speech
