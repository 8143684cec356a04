#include "speech/numbers/ordinals.h"

#include <cstdlib>

#include "base/code_page.h"
#include "base/letters.h"
#include "base/text.h"
#include "speech/numbers/number_template.h"

namespace speech {
namespace {

enum Field { kPrefix, kEnding, kRest, kOptions };

struct Stems {
  std::string_view unit, tens, teens, hundreds;
};

// By digit; each word has one stress. `hundreds` is also how the digit begins any compound, as in
// "двухтысячный".
constexpr Stems kStems[] = {
    {},
    {" пе+рв"_cp, " деся+т"_cp, " оди+ннадцат"_cp, ""},
    {" втор"_cp, " двадца+т"_cp, " двена+дцат"_cp, " двух"_cp},
    {" тре+т"_cp, " тридца+т"_cp, " трина+дцат"_cp, " трёх"_cp},
    {" четвё+рт"_cp, " сороко+в"_cp, " четы+рнадцат"_cp, " четырёх"_cp},
    {" пя+т"_cp, " пятидеся+т"_cp, " пятна+дцат"_cp, " пяти"_cp},
    {" шест"_cp, " шестидеся+т"_cp, " шестна+дцат"_cp, " шести"_cp},
    {" седьм"_cp, " семидеся+т"_cp, " семна+дцат"_cp, " семи"_cp},
    {" восьм"_cp, " восьмидеся+т"_cp, " восемна+дцат"_cp, " восьми"_cp},
    {" девят"_cp, " девяно+ст"_cp, " девятна+дцат"_cp, " девяти"_cp},
};

struct Scale {
  std::int64_t size;
  std::string_view stem;
};

constexpr Scale kScales[] = {
    {1'000'000'000, " миллиа+рдн"_cp}, {1'000'000, " милио+нн"_cp}, {1'000, " ты+сячн"_cp}};

bool IsTeen(std::int64_t number) { return number % 100 > 10 && number % 100 < 20; }

// 1 to 999 as the beginning of a compound such as "двадцатипятитысячный": one word with no
// stress of its own, since the stress falls on the ordinal at its end. A lone 1 is left out:
// "тысячный".
std::string CompoundStem(int group) {
  const int hundreds = group / 100, tens = group / 10 % 10, units = group % 10;
  std::string words;
  if (hundreds == 1) words = "сто"_cp;
  if (hundreds > 1) words = std::string(kStems[hundreds].hundreds) + "сот"_cp;
  if (IsTeen(group)) {
    words.append(kStems[units].teens) += "и"_cp;
  } else {
    if (tens == 4) words += "сорока"_cp;
    if (tens == 9) words += "девяносто"_cp;
    if (tens != 4 && tens != 9 && tens != 0) words.append(kStems[tens].tens) += "и"_cp;
    if (units == 1 && group != 1) words += "одно"_cp;
    if (units > 1) words += kStems[units].hundreds;
  }
  std::erase_if(words, [](char c) { return c == ' ' || c == '+'; });
  return ' ' + words;
}

// The end of a positive number that becomes the ordinal word, and that word's stem.
struct Tail {
  std::int64_t value;
  std::string stem;
};

Tail TailOf(std::int64_t number) {
  for (const Scale& scale : kScales) {
    if (number % scale.size != 0) continue;
    const int group = number / scale.size % 1000;
    return {group * scale.size, CompoundStem(group).append(base::TrimLeft(scale.stem, " "))};
  }
  const int hundreds = number / 100 % 10, tens = number / 10 % 10, units = number % 10;
  if (IsTeen(number)) return {10 + units, std::string(kStems[units].teens)};
  if (units != 0) return {units, std::string(kStems[units].unit)};
  if (tens != 0) return {10 * tens, std::string(kStems[tens].tens)};
  return {100 * hundreds, std::string(kStems[hundreds].hundreds) + "со+т"_cp};
}

// Whether the ordinal is one like "второй".
bool HasStressedEnding(std::int64_t tail) {
  return tail == 0 || tail == 2 || (tail >= 6 && tail <= 8) || tail == 40;
}

// Puts small letters in the place of the one at `index`, in that one's case.
void ReplaceLetter(std::string& text, std::size_t index, std::string_view letters) {
  const bool capital = base::LowerLetter(text[index]) != text[index];
  text.replace(index, 1, capital ? base::UpperLetters(letters) : std::string(letters));
}

// "третий" declines like no other ordinal.
void SoftenForThird(std::string& ending) {
  const std::string small = base::LowerText(ending);
  switch (small.front()) {
    case U'а'_cp:
    case U'у'_cp: return ReplaceLetter(ending, 0, "ь"_cp);
    case U'ы'_cp: return ReplaceLetter(ending, 0, "и"_cp);
    case U'о'_cp: return ReplaceLetter(ending, 0, small == "ое"_cp ? "ь"_cp : "ье"_cp);
  }
}

std::string SpokenEnding(std::string_view written, std::int64_t tail) {
  std::string ending = base::ReplaceAll(written, " ", "");
  if (ending.empty()) ending = "ый"_cp;
  if (HasStressedEnding(tail) && base::LowerText(ending) == "ый"_cp) {
    ReplaceLetter(ending, 0, "о"_cp);
  }
  if (tail == 3) SoftenForThird(ending);
  // "ого" is pronounced "ово".
  if (ending.size() >= 2 && base::LowerLetter(ending[ending.size() - 2]) == U'г'_cp) {
    ReplaceLetter(ending, ending.size() - 2, "в"_cp);
  }
  return ending;
}

// "во втором", "ко второму", "со вторым".
std::string_view VowelBeforeSecond(std::string_view prefix) {
  if (prefix.empty()) return {};
  if (base::Contains("вкс"_cp, prefix.back())) return "о "_cp;
  return base::Contains("ВКС"_cp, prefix.back()) ? "О "_cp : ""_cp;
}

std::string OrdinalWords(std::int32_t value, std::string_view ending) {
  if (value == 0) return " нулев"_cp + SpokenEnding(ending, 0);
  const std::int64_t number = std::abs(std::int64_t{value});
  const Tail tail = TailOf(number);
  const std::string stem = std::to_string(number - tail.value) + tail.stem;
  return (value < 0 ? " минус "_cp : ""_cp) + base::TrimLeft(stem, "0 ") +
         SpokenEnding(ending, tail.value);
}

// What follows the hyphen in "3-го".
std::string WrittenEnding(const std::string& words) {
  std::string ending = words.substr(words.size() - 2);
  if (base::LowerText(ending) == "во"_cp) ReplaceLetter(ending, 0, "г"_cp);
  return ending;
}

}  // namespace

Wording OrdinalWording(std::int32_t value, std::string_view ordinal_template) {
  const NumberTemplate form(ordinal_template);
  const TemplateOptions options(base::LowerText(form.Field(kOptions)));
  const std::string prefix = form.Field(kPrefix), rest = form.Field(kRest);
  const std::string vowel(value == 2 ? VowelBeforeSecond(prefix) : "");
  const std::string words = vowel + OrdinalWords(value, form.Field(kEnding));
  const std::string ending = WrittenEnding(words);

  Wording wording;
  if (!options.silent) wording.phrases = {prefix + words + rest};
  wording.printed =
      options.Printed(prefix + vowel + std::to_string(value) + '-' + ending + ' ' + rest);
  wording.NumberWords = options.give_ending ? ending : words;
  return wording;
}

}  // namespace speech
