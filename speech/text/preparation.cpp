/*
 * Rewrites a whole text before the reading rules see it. The Ukrainian pass builds a new string
 * and then judges each apostrophe by its neighbours there; the German pass splits off a prefix and
 * then judges each umlaut likewise. Both look at neighbours through Place, which gives blanks
 * outside the text.
 */
#include "speech/text/preparation.h"

#include "speech/text/letter_sets.h"
#include "speech/text/place.h"

namespace speech {
namespace {

constexpr Umlaut kUmlauts[] = {
    {0x84, 0x8E, 'e', "А умлаут"_cp},
    {0x94, 0x99, U'ё'_cp, "О умлаут"_cp},
    {0x81, 0x9A, U'ю'_cp, "У умлаут"_cp},
};

bool IsPartingApostrophe(const Place& at) {
  return IsApostrophe(at.Written()) && base::IsCyrillicLetter(at.Upper(-1)) &&
         IsConsonant(at.Upper(-1)) && kIotatedVowels.Has(at.Upper(1));
}

void SpaceAfterWord(std::string& text, std::string_view word) {
  // The upper-cased copy is only searched, and its positions are used in `text`. In "  Ausgang"
  // the word " AUS" is found at 1, and the blank goes in at 5: "  Aus gang".
  const auto found = base::UpperText(text).find(word);
  if (found != text.npos) text.insert(found + word.size(), 1, ' ');
}

}  // namespace

char SwapUkrainianLayout(char c) {
  constexpr std::string_view kTheirs = "\xF2\xF3\xF4\xF5\xF8\xF9";
  constexpr std::string_view kOurs = "ЄєЇїҐґ"_cp;
  const auto found = kTheirs.find(c);
  return found == kTheirs.npos ? c : kOurs[found];
}

std::string PrepareUkrainian(std::string_view text, const SpeechSettings& settings) {
  std::string prepared;
  for (const char c : text) {
    if (c == ' ' && (prepared.empty() || prepared.back() == ' ')) continue;
    prepared += settings.UkrainianLayoutSwap ? SwapUkrainianLayout(c) : c;
  }
  if (!settings.UkrainianRules) return prepared;
  // A second pass, because the letter after an apostrophe must already be converted when it is
  // judged. "п'ять" becomes "пъять".
  for (std::size_t i = 0; i < prepared.size(); ++i) {
    if (IsPartingApostrophe({prepared, i})) prepared[i] = U'ъ'_cp;
  }
  return prepared;
}

const Umlaut* FindUmlaut(char c) {
  for (const Umlaut& umlaut : kUmlauts) {
    if (c == umlaut.small || c == umlaut.capital) return &umlaut;
  }
  return nullptr;
}

std::string PrepareGerman(std::string text) {
  SpaceAfterWord(text, " AUS");
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Place at{text, i};
    const Umlaut* umlaut = FindUmlaut(text[i]);
    if (umlaut && (base::IsLatinLetter(at.Upper(-1)) || base::IsLatinLetter(at.Upper(1)))) {
      text[i] = umlaut->read_as;
    }
  }
  return text;
}

}  // namespace speech
