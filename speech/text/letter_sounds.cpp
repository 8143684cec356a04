/*
 * Turns the letter at a place into its sound by a switch on its capital and a look at its
 * neighbours. The English and German rules try their own cases first and leave the rest to the
 * shared Latin ones. The number in a Reading is how many letters it covers, so that the caller can
 * step over a pair such as PH. An empty Reading is a silent letter, which differs from no Reading
 * at all.
 */
#include "speech/text/letter_sounds.h"

#include "base/text.h"
#include "speech/text/letter_sets.h"

namespace speech {
namespace {

// The word's end is tested first, so letters of two words never form a pair: "catHat" has no TH.
bool NextIsOneOf(const Place& at, std::string_view letters) {
  return at.InWord(1) && base::Contains(letters, at.Upper(1));
}

bool NextIs(const Place& at, char letter) { return at.InWord(1) && at.Upper(1) == letter; }

// What English and German have in common.
std::optional<Reading> SharedLatinSound(const Place& at) {
  switch (at.Upper()) {
    case 'C': {
      // Y softens C only as a vowel: "cycle" begins with Ц, "cyan" with К.
      const bool soft =
          NextIsOneOf(at, "EI") || (NextIs(at, 'Y') && !kLatinVowels.Has(at.Upper(2)));
      return Reading{soft ? "Ц"_cp : "К"_cp};
    }
    case 'H': return Reading{"Х"_cp};
    case 'O': return Reading{"О"_cp};
    case 'P': return NextIs(at, 'H') ? Reading{"Ф"_cp, 2} : Reading{"П"_cp};
    case 'Q': return Reading{"К"_cp};
    case 'W': return Reading{"В"_cp};
    case 'X': {
      const bool voiced = at.InWord(1) && kVowels.Has(at.Upper(-1)) && kVowels.Has(at.Upper(1));
      return Reading{voiced ? "ГЗ"_cp : "КС"_cp};
    }
    default: return std::nullopt;
  }
}

// Y is a vowel after a consonant, unless a vowel follows in the word.
Reading SoundOfY(const Place& at, std::string_view vowel) {
  // "city" ends in the vowel, while "cyan" has a vowel next and "yes" no consonant before, so both
  // get Й.
  const bool before_vowel = at.InWord(1) && kVowels.Has(at.Upper(1));
  return {IsConsonant(at.Upper(-1)) && !before_vowel ? vowel : "Й"_cp};
}

Reading EnglishE(const Place& at) {
  if (NextIs(at, 'W')) return {"ЬЮ"_cp, 2};
  if (NextIs(at, 'A')) return {"И"_cp, 2};
  if (NextIs(at, 'E')) return {"ИИ"_cp, 2};
  return {"Э"_cp};
}

Reading GermanE(const Place& at) {
  // After L the softness is carried by the vowel, as GermanL gives a bare "л" there: "Leute"
  // begins with "лёй".
  const bool soft = at.Upper(-1) == 'L';
  if (NextIs(at, 'I')) return {soft ? "яй"_cp : "ай"_cp, 2};
  if (NextIs(at, 'U')) return {soft ? "ёй"_cp : "ой"_cp, 2};
  return {soft ? "Е"_cp : "Э"_cp};
}

Reading GermanL(const Place& at) {
  // With no vowel behind it to carry the softness, L brings its own soft sign: "viel" ends in "ль"
  // and "als" has it before the S.
  const bool soft = !at.InWord(1) || NextIsOneOf(at, "BCDFGHJKLMNPQRSTVWXZ");
  return {soft ? "ль"_cp : "л"_cp};
}

Reading GermanS(const Place& at) {
  // Two more letters must follow: the S of "Stein" becomes Ш, that of "ist" stays С. The "Sch" of
  // "Schule" also begins here, and GermanSound then silences its CH.
  if (at.InWord(2) && NextIsOneOf(at, "BCDFGHJKLMNPQRTVWX")) return {"Ш"_cp};
  // The second S of a pair stays voiceless even before a vowel, as in "Wasser".
  const bool voiced = at.InWord(1) && kVowels.Has(at.Upper(1)) && at.Upper(-1) != 'S';
  return {voiced ? "З"_cp : "С"_cp};
}

Reading GermanT(const Place& at) {
  const bool tch = at.InWord(2) && at.Upper(1) == 'C' && at.Upper(2) == 'H';
  return tch ? Reading{"Ч"_cp, 3} : Reading{"Т"_cp};
}

}  // namespace

std::optional<Reading> CyrillicSound(const Place& at, bool ukrainian) {
  switch (at.Upper()) {
    // The letter before is checked in the text, not in the word, so a stress mark also leads to
    // the doubled form, as in "мо+жете".
    case U'Ж'_cp: return Reading{base::IsCyrillicLetter(at.Upper(-1)) ? "Ж"_cp : "ЖЖ"_cp};
    case U'Ґ'_cp: return Reading{"г"_cp};
    case U'Є'_cp: return Reading{"е"_cp};
    case U'І'_cp: return Reading{"и"_cp};
    case U'Ї'_cp: return Reading{"йи"_cp};
    case U'Ц'_cp: return Reading{ukrainian ? "ТС"_cp : "Ц"_cp};
    case U'Е'_cp: return Reading{ukrainian ? "Э"_cp : "Е"_cp};
    case U'И'_cp: return Reading{ukrainian ? "Ы"_cp : "И"_cp};
    // ЬО is one sound and covers both letters, so "бульон" becomes "БУЛёН".
    case U'Ь'_cp: return at.Upper(1) == U'О'_cp ? Reading{"ё"_cp, 2} : Reading{"Ь"_cp};
    case U'Ё'_cp:
    case U'Ы'_cp:
    case U'Ъ'_cp:
    // These keep the case in which they were written; without a Reading they would go out as
    // capitals.
    case U'Э'_cp: return Reading{at.text.substr(at.index, 1)};
    default: return std::nullopt;
  }
}

std::optional<Reading> EnglishSound(const Place& at) {
  const bool before_h = NextIs(at, 'H');
  switch (at.Upper()) {
    case 'C': return before_h ? Reading{"Ч"_cp, 2} : SharedLatinSound(at);
    case 'E': return EnglishE(at);
    case 'J': return Reading{"ДЖ"_cp};
    case 'O': return NextIs(at, 'O') ? Reading{"УУ"_cp, 2} : SharedLatinSound(at);
    case 'S': return before_h ? Reading{"Ш"_cp, 2} : Reading{"С"_cp};
    case 'T': return before_h ? Reading{"З"_cp, 2} : SharedLatinSound(at);
    case 'Y': return SoundOfY(at, "Ы"_cp);
    case 'Z': return before_h ? Reading{"ЖЖ"_cp, 2} : Reading{"З"_cp};
    default: return SharedLatinSound(at);
  }
}

std::optional<Reading> GermanSound(const Place& at) {
  const bool after_s = at.Upper(-1) == 'S';
  switch (at.Upper()) {
    // After S the sound Ш has been given already, so CH is passed over as a pair with nothing
    // said.
    case 'C': return NextIs(at, 'H') ? Reading{after_s ? ""_cp : "х"_cp, 2} : SharedLatinSound(at);
    case 'E': return GermanE(at);
    // The H of "sehen" is silent. This has to be an empty Reading, because std::nullopt would send
    // the H itself to the driver.
    case 'H': return kVowels.Has(at.Upper(-1)) ? Reading{} : SharedLatinSound(at);
    case 'I': return NextIs(at, 'E') ? Reading{"ИИ"_cp, 2} : Reading{"И"_cp};
    case 'J': return Reading{"й"_cp};
    case 'L': return GermanL(at);
    case 'S': return GermanS(at);
    case 'T': return GermanT(at);
    case 'U': return Reading{"У"_cp};
    case 'V': return Reading{"Ф"_cp};
    case 'Y': return SoundOfY(at, "И"_cp);
    // In "Szene" both the S and the Z give С.
    case 'Z': return Reading{after_s ? "С"_cp : "Ц"_cp};
    default: return SharedLatinSound(at);
  }
}

}  // namespace speech
