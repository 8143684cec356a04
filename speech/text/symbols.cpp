/*
 * Turns one sign into the words said for it, judging by its neighbours and the settings. Signs
 * with wording of their own are answered in a switch; the others get their name between commas or
 * pass through. The transcriber asks only after it has dealt with pauses, minus signs, digits and
 * letters, so a "-" or ":" arrives here only when it is not a pause.
 */
#include "speech/text/symbols.h"

#include "speech/text/abbreviations.h"
#include "speech/text/letter_sets.h"
#include "speech/text/names.h"

namespace speech {
namespace {

constexpr CharSet kNamedSymbols(".!?;,~@#&*_()[]{}<>/\\\"");

// A unit that agrees with the digit before its sign.
struct Unit {
  std::string_view stem, after_one, after_two_to_four, otherwise;
};

constexpr Unit kDollar{" ДОЛЛАР"_cp, ", ", "А, "_cp, "ОВ, "_cp};
constexpr Unit kUkrainianDollar{" ДОЛЛАР"_cp, ", ", "А, "_cp, "ИВ,"_cp};
constexpr Unit kPercent{" ПРОЦЕНТ"_cp, ", ", "А, "_cp, "ОВ, "_cp};
constexpr Unit kUkrainianPercent{"Видсот"_cp, "ОК,"_cp, "КА,"_cp, "КИВ,"_cp};

// Only the character right before the sign counts: "3%" gives " ПРОЦЕНТА, ", while "5%", or a sign
// with no digit before it, gives " ПРОЦЕНТОВ, ".
std::string Agreeing(const Unit& unit, char before) {
  std::string words(unit.stem);
  if (before == '1') return words += unit.after_one;
  return words += before >= '2' && before <= '4' ? unit.after_two_to_four : unit.otherwise;
}

std::string ApostropheWords(const Place& at, const Names& names) {
  // Comes before the softening rule, so that the apostrophe of "it's" is silent.
  if (base::IsLatinLetter(at.Upper(-1)) && at.Upper(1) == 'S') return {};
  if (IsSofteningApostrophe(at)) return "Ь"_cp;
  return ","_cp + names.InText(at.Written()) + ',';
}

}  // namespace

std::string SymbolWords(const Place& at, const SpeechSettings& settings, const Profile& profile) {
  const Names names(settings, profile);
  const char symbol = at.Upper();
  const bool ukrainian = settings.UkrainianRules;
  const bool after_vowel = kCyrillicVowels.Has(at.Upper(-1));
  switch (symbol) {
    case '\'':
    case '`': return ApostropheWords(at, names);
    case '$': return Agreeing(ukrainian ? kUkrainianDollar : kDollar, at.Written(-1));
    case '%': return Agreeing(ukrainian ? kUkrainianPercent : kPercent, at.Written(-1));
    case '-': return std::string(names.InText(symbol));
    case ':': return ukrainian ? "Двукр"_cp : " ,Дво, "_cp;
    case '^': return " ,Крыш, "_cp;
    case '|': return " ,Верт, "_cp;
    // After a Cyrillic vowel the "+" is a stress mark for the driver and must stay as it is.
    case '+': return after_vowel ? "+"_cp : " Плюс "_cp;
    case '=': return after_vowel ? ""_cp : " ,Равно, "_cp;
  }
  const bool named = kNamedSymbols.Has(symbol) || (symbol == U'№'_cp && !profile.older_names);
  return named ? " ,"_cp + names.InText(symbol) + ", " : std::string(1, symbol);
}

}  // namespace speech
