/*
 * Respells text so that a driver for Russian speech can sound it. Normalise walks through the text
 * by stretches: a word that looks like an abbreviation is spelled by letter names, and other
 * words, numbers and signs are transcribed character by character into a length-limited output.
 * The language of reading starts as Russian and is switched by telling letters, and it stays in
 * force for the words that follow. RespellUkrainian works apart from this, by plain replacement of
 * letters and then of groups.
 */
#include "tutor/engine/speech/normaliser.h"

#include <algorithm>
#include <utility>

#include "base/letters.h"
#include "base/text.h"
#include "tutor/engine/text/characters.h"
#include "tutor/engine/text/profile.h"

namespace tutor {
namespace {

using base::Contains;
using base::IsDigit;
using base::IsLetter;

// These take the upper-case form of a character.
constexpr bool IsLatinVowel(char c) { return Contains("AEIOUY", c); }
constexpr bool IsCyrillicVowel(char c) { return Contains("АЕИОУЫЭЮЯЁЄІЇ"_cp, c); }
constexpr bool IsVowel(char c) { return IsLatinVowel(c) || IsCyrillicVowel(c); }
constexpr bool IsConsonant(char c) { return IsLetter(c) && !IsVowel(c); }
constexpr bool IsApostrophe(char c) { return c == '\'' || c == '`'; }
constexpr bool IsPause(char c) { return c == '\0' || Contains("!\"(),./;?[\\]_{|}", c); }
// Unlike a reader, which hears a dash or a hyphen as a pause, a dictation names every "-" before a
// digit, since the pupil has to type what he hears: "10-3=7", "Ту-154", "2001-03-15".
constexpr bool NamesMinus(char next) { return IsDigit(next); }
// As in "п'ять".
constexpr bool FitsUkrainianApostrophe(char before, char after) {
  return Contains("БВДКЛМП"_cp, before) && Contains("ЮЯЄЇ"_cp, after);
}

// NameOf uses the place of a letter here as the index of its name below: 'C' is at 2 and gives
// "Си". A letter added here needs its name at the same place there.
constexpr std::string_view kLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯЁҐЄІЇ"_cp;
constexpr std::string_view kLetterNames[] = {
    "Эй"_cp,  "Би"_cp,   "Си"_cp,  "Ди"_cp,          "И"_cp,   "Эф"_cp,  "Джи"_cp,  "Эйч"_cp,
    "Ай"_cp,  "Джэй"_cp, "Кэй"_cp, "Эль"_cp,         "эм"_cp,  "Эн"_cp,  "Оу"_cp,   "Пи"_cp,
    "Къю"_cp, "Ар"_cp,   "Эс"_cp,  "Ти"_cp,          "Ю"_cp,   "Ви"_cp,  "Дабл"_cp, "Экс"_cp,
    "Вай"_cp, "Зэт"_cp,  "А"_cp,   "Бэ"_cp,          "Вэ"_cp,  "Гэ"_cp,  "Дэ"_cp,   "Е"_cp,
    "Жжэ"_cp, "Зэ"_cp,   "И"_cp,   "И+ЙЙ"_cp,        "Ка"_cp,  "Эль"_cp, "Эмм"_cp,  "Эн"_cp,
    "О"_cp,   "Пэ"_cp,   "Эр"_cp,  "Эс"_cp,          "Тэ"_cp,  "У"_cp,   "Эф"_cp,   "Ха"_cp,
    "Цэ"_cp,  "Чэ"_cp,   "Ша"_cp,  "Ща"_cp,          "твЁ"_cp, "ы"_cp,   "мя"_cp,   "э"_cp,
    "йю"_cp,  "йя"_cp,   "Ё"_cp,   "ТВЭРДЭ+ гэ+"_cp, "йэ"_cp,  "и"_cp,   "ЙЙИИ"_cp};
// Only the number of names is checked; two names in the wrong order would still compile.
static_assert(std::size(kLetterNames) == kLetters.size());

constexpr std::pair<char, Phrase> kSymbolNames[] = {
    {'-', {"Ми+нус"_cp, "Мынус"_cp}},
    {'#', {"Номер"_cp, "номэр"_cp}},
    {'&', {"Ампэрсэнд"_cp}},
    {'@', {"Эт"_cp}},
    {'~', {"Ти+льда"_cp}},
    {'*', {"Звё"_cp, "Зирка"_cp}},
    {'<', {"Ме+ньше"_cp, "Мэншэ"_cp}},
    {'>', {"Бо+льше"_cp, "Бильшэ"_cp}},
    {'\'', {" ,Апо, "_cp}},
    {'`', {"Обр апо"_cp, "Звор Апо"_cp}},
};

// Two Latin letters that make one sound.
constexpr std::pair<std::string_view, std::string_view> kDigraphs[] = {
    {"CH", "Ч"_cp},  {"EW", "ЬЮ"_cp}, {"EA", "И"_cp}, {"EE", "ИИ"_cp},
    {"OO", "УУ"_cp}, {"PH", "Ф"_cp},  {"SH", "Ш"_cp}, {"TH", "З"_cp},
};

// The driver reads numbers of up to so many digits.
constexpr int kLongestNumber = 15;

// Takes the text a stretch at a time: a word, or all that lies between two words.
class Normaliser {
 public:
  // Two blanks on each side let the checks look two characters back from the first letter. The
  // limit is applied after the padding, so a very long text loses its end, with the closing
  // blanks.
  explicit Normaliser(std::string_view text)
      : text_(("  " + std::string(text) + "  ").substr(0, base::kMaxTextLength)) {}

  // Moves the output away, so an object serves for one run.
  std::string Run() && {
    for (SkipToLetter(); at_ < Length(); SkipToLetter()) {
      const bool word = IsLetter(Raw(at_));
      if (word) SkipWord();
      // What lies between two words is always transcribed; only a word can be spelled.
      word&& IsSpelledWord() ? SpellWord() : TranscribeStretch();
    }
    return std::move(out_);
  }

 private:
  int Length() const { return static_cast<int>(text_.size()); }
  char Raw(int position) const { return CharacterAt(text_, position); }
  // The upper-case form of the character so far from the current one.
  char Near(int offset) const { return base::UpperTable[Raw(at_ + offset)]; }
  bool LastOfStretch() const { return at_ >= end_ - 1; }
  std::string_view Choose(const Phrase& phrase) const { return phrase.In(reading_); }

  void Put(char character) { Put(std::string_view(&character, 1)); }
  // Cuts what no longer fits, so the output stays within the limit and the subtraction cannot go
  // below zero.
  void Put(std::string_view sound) { out_ += sound.substr(0, base::kMaxTextLength - out_.size()); }

  void SkipToLetter() {
    // PutForTwo may carry the position one past the stretch. In "кальОн" the capital begins a new
    // word, but "ьО" is sounded together, and the next stretch has to start at "н".
    end_ = std::max(end_, at_);
    while (end_ <= Length() && !IsLetter(Raw(end_))) ++end_;
  }

  // A capital after a small letter, or before one, begins the next word.
  void SkipWord() {
    // Moves on before the first test, so a word has at least one letter. "ТВЦентр" is split into
    // "ТВ", which is spelled, and "Центр", which is read.
    for (++end_; IsLetter(Raw(end_)); ++end_) {
      const bool by_small =
          base::IsSmallLetter(Raw(end_ - 1)) || base::IsSmallLetter(Raw(end_ + 1));
      if (IsCapitalLetter(Raw(end_)) && by_small) return;
    }
  }

  bool IsSpelledWord() const {
    // A stress mark is not a letter and so cuts a word in two. In "ко+т" the "т" is the rest of a
    // word and must not be named as a single letter.
    const bool after_stress_mark = Contains("+=", Near(-1)) && IsCyrillicVowel(Near(-2));
    if (after_stress_mark && base::IsCyrillicLetter(Near(0))) return false;
    // Positions count from 1, but substr counts from 0.
    const std::string word = text_.substr(at_ - 1, end_ - at_);
    return word.size() == 1 ? IsSpelledLetter() : IsAbbreviation(word);
  }

  bool IsSpelledLetter() const {
    // These are short Russian words, as in "в дом", and are sounded together with what follows.
    if (Contains("БВКС"_cp, Near(0)) && Contains(" _", Near(1))) return false;
    // In "п'ять" the apostrophe leaves "п" standing alone, though it belongs to the word.
    return !(IsApostrophe(Near(1)) && FitsUkrainianApostrophe(Near(0), Near(2)));
  }

  static bool IsAbbreviation(const std::string& word) {
    const std::string upper = base::UpperText(word);
    const auto vowels = std::count_if(upper.begin(), upper.end(), IsVowel);
    // Without a vowel nothing can be read as a word, so "кг" is spelled in small letters too. The
    // two words named here have two vowels each and would fail the last test.
    if (vowels == 0 || word == "USA" || word == "ОБСЕ"_cp) return true;
    if (word != upper || word.find_first_of("ЙЪЫЬЯЁ"_cp) != word.npos) return false;
    // Ordinary words in capitals, and США, which the last test would take for abbreviations
    // because their only vowel is at the end.
    if (word == "США"_cp || word == "ЧТО"_cp || word == "КТО"_cp || word == "ГДЕ"_cp) return false;
    // "МГУ" has its one vowel at the end and is spelled; "ВУЗ" has it in the middle and is read.
    return vowels == std::ssize(word) ||
           (vowels == 1 && (IsVowel(word.front()) || IsVowel(word.back())));
  }

  std::string NameOf(char character) const {
    const std::size_t letter = kLetters.find(base::UpperLetter(character));
    if (letter != kLetters.npos) return std::string(kLetterNames[letter]);
    for (const auto& [symbol, name] : kSymbolNames) {
      if (symbol == character) return name.In(reading_);
    }
    return std::string(30, ' ') + '.';
  }

  void SpellWord() {
    // The Ukrainian words "з" and "й" are doubled rather than named, but only once an earlier
    // letter has switched the reading to Ukrainian.
    if (reading_ == Profile::kUkrainian && Contains("ЗЙ"_cp, Near(0)) && Near(1) == ' ') {
      return Put(std::string(2, Raw(at_++)));
    }
    // "МГУ" becomes "-Эмм Гэ У ".
    Put('-');
    for (; at_ < end_; ++at_) Put(NameOf(Raw(at_)) + ' ');
  }

  void TranscribeStretch() {
    for (digits_ = 0; at_ < end_; ++at_) {
      if (IsDigit(Near(0))) {
        PutDigit();
        continue;
      }
      // The first character after a number closes it. The exchange clears the count, so a number
      // is marked once.
      MarkLongNumber(std::exchange(digits_, 0));
      if (base::IsLatinLetter(Near(0))) {
        PutLatinLetter();
      } else if (base::IsCyrillicLetter(Near(0))) {
        PutCyrillicLetter();
      } else {
        PutSymbol();
      }
    }
  }

  // The driver would skip leading zeros, so they are words.
  void PutDigit() {
    // "007" gives two words " Ноль " and then "7,", and "0.5" begins with "ноль 0". In "10" the
    // zero follows a digit, and in "1.05" it follows the point, so both stay figures.
    const bool zero = Near(0) == '0';
    const bool after_digit = IsDigit(Near(-1));
    if (zero && Near(1) == '.' && (in_leading_zeros_ || !after_digit)) {
      Put("ноль 0"_cp);
    } else if (zero && (in_leading_zeros_ || !(after_digit || Near(-1) == '.'))) {
      Put(" Ноль "_cp);
      in_leading_zeros_ = true;
    } else {
      Put(Near(0));
      in_leading_zeros_ = false;
      ++digits_;
    }
    // The comma closes the number; before a point it is left out, as the fraction is still to
    // come.
    if (Near(1) != '.' && !IsDigit(Near(1))) Put(',');
  }

  // The head of a number that is too long is cut into threes, each labelled with a letter.
  void MarkLongNumber(int digits) {
    const int length = static_cast<int>(out_.size());
    char label = 'A';
    // Goes from the tail to the head, so an insertion does not shift the places still to be cut.
    // With 20 digits and the closing comma, cuts fall before the last 15 and the last 18:
    // "12345678901234567890," becomes "12,Би;345,Эй;678901234567890,".
    for (int at = length - kLongestNumber; at > std::max(length - digits, 0); at -= 3) {
      // One less than `at`, because PutDigit has left a comma behind the last digit.
      out_ = out_.insert(at - 1, ',' + NameOf(label) + ';').substr(0, base::kMaxTextLength);
      label = label == 'Z' ? U'А'_cp : static_cast<char>(label + 1);
    }
  }

  void PutSymbol() {
    const char symbol = Near(0);
    // Of a run such as "!!!" one sign is kept, though each of them still adds its blanks below.
    if (Contains("!,.;?", symbol) && symbol != Near(-1)) Put(symbol);
    // Zeros after the point are not leading ones: in "00.05" the part behind the point keeps its
    // figures.
    if (symbol == '.') in_leading_zeros_ = false;
    if (IsPause(symbol)) return Put("     ");
    if (Contains("#&*<>@~", symbol)) return Put(" ," + NameOf(symbol) + ", ");
    if (IsApostrophe(symbol)) return PutApostrophe();
    // After a Cyrillic vowel, "+" and "=" mark stress and are dropped, as in "за+мок"; in "2+2"
    // the sign is read as a word.
    const bool stress_mark = IsCyrillicVowel(Near(-1));
    switch (symbol) {
      // Before anything but a digit the sign leaves no trace, so the parts of "кто-то" run
      // together.
      case '-': return Put(NamesMinus(Near(1)) ? NameOf(symbol) : "");
      case ':': return Near(1) == '=' ? PutForTwo(" ,Присво+ить, "_cp) : Put(symbol);
      case '$': return PutCounted({" ДОЛЛАР"_cp}, {", "}, {"А, "_cp}, {"ОВ, "_cp, "ИВ,"_cp});
      case '%':
        return PutCounted({" ПРОЦЕНТ"_cp, "Видсот"_cp}, {", ", "ОК,"_cp}, {"А, "_cp, "КА,"_cp},
                          {"ОВ, "_cp, "КИВ,"_cp});
      case '+': return Put(stress_mark ? ""_cp : " Плюс "_cp);
      case '=': return Put(stress_mark ? ""_cp : " ,Равно, "_cp);
      case '^': return Put(" ,Крыш, "_cp);
      default: return Put(symbol);
    }
  }

  void PutCounted(const Phrase& stem, const Phrase& one, const Phrase& few, const Phrase& many) {
    Put(Choose(stem));
    Put(Choose(Near(-1) == '1' ? one : Contains("234", Near(-1)) ? few : many));
  }

  void PutApostrophe() {
    // The apostrophe in "п'ять" becomes a soft sign and also switches the reading to Ukrainian.
    if (FitsUkrainianApostrophe(Near(-1), Near(1))) return PutUkrainian("Ь"_cp);
    // In "Tom's" the apostrophe is passed over without a name.
    const bool possessive = base::IsLatinLetter(Near(-1)) && Near(1) == 'S';
    if (!possessive) Put(',' + NameOf(Near(0)) + ',');
  }

  void PutLatinLetter() {
    // A blank stands in for the next word's letter, so no pair is formed across the border: in
    // "MacHugh" the "c" gives "К" and not "Ч".
    const char next = LastOfStretch() ? ' ' : Near(1);
    for (const auto& [letters, sound] : kDigraphs) {
      if (letters[0] == Near(0) && letters[1] == next) return PutForTwo(sound);
    }
    switch (Near(0)) {
      case 'C': {
        // "city" and "cycle" get the soft sound, "cat" the hard one.
        const bool soft = Contains("EI", next) || (next == 'Y' && !IsLatinVowel(Near(2)));
        return Put(soft ? "Ц"_cp : "К"_cp);
      }
      case 'E': return Put("Э"_cp);
      case 'H': return Put("Х"_cp);
      case 'J': return Put("ДЖ"_cp);
      case 'O': return Put("О"_cp);
      case 'P': return Put("П"_cp);
      case 'Q': return Put("К"_cp);
      case 'S': return Put("С"_cp);
      case 'W': return Put("В"_cp);
      // Voiced between two vowels, as in "exam", but not in "text".
      case 'X': return Put(IsVowel(Near(-1)) && IsVowel(next) ? "ГЗ"_cp : "КС"_cp);
      // "yes" begins with "Й"; in "system" the letter stands between consonants and gives "Ы".
      case 'Y': return Put(!IsConsonant(Near(-1)) || IsVowel(next) ? "Й"_cp : "Ы"_cp);
      default: return Put(Near(0));  // The driver sounds the others itself.
    }
  }

  // A letter that only one of the two languages has decides how the rest is read.
  void PutCyrillicLetter() {
    // The reading changes from this letter on, not backwards. If a text begins with "Київ", its
    // "и" is still sounded "И", as the "ї" comes after it; an "и" in the next word gives "Ы".
    if (IsRussianOnlyLetter(Near(0))) {
      reading_ = Profile::kRussian;
      return Put(Raw(at_));
    }
    switch (Near(0)) {
      case U'Е'_cp: return Put(Choose({"Е"_cp, "Э"_cp}));
      case U'И'_cp: return Put(Choose({"И"_cp, "Ы"_cp}));
      case U'Ж'_cp: return Put(base::IsCyrillicLetter(Near(-1)) ? "Ж"_cp : "ЖЖ"_cp);
      case U'Ц'_cp:
        // Switched before the choice below, so that this very letter is already read as Ukrainian:
        // "цього" becomes "ТСёГО".
        if (Contains("ЬЮЯІ"_cp, Near(1))) reading_ = Profile::kUkrainian;
        return Put(Choose({"Ц"_cp, "ТС"_cp}));
      case U'Ь'_cp:
        if (Near(1) != U'О'_cp) return Put(Near(0));
        reading_ = Profile::kUkrainian;
        return PutForTwo("ё"_cp);
      case U'Ґ'_cp: return PutUkrainian("г"_cp);
      case U'Є'_cp: return PutUkrainian("йэ"_cp);
      case U'І'_cp: return PutUkrainian("и"_cp);
      case U'Ї'_cp: return PutUkrainian("йи"_cp);
      default: return Put(Near(0));
    }
  }

  // One sound for this character and the next.
  void PutForTwo(std::string_view sound) {
    Put(sound);
    // The caller's loop steps over the first character, and this over the second.
    ++at_;
  }

  void PutUkrainian(std::string_view sound) {
    Put(sound);
    reading_ = Profile::kUkrainian;
  }

  const std::string text_;  // Positions count from 1.
  std::string out_ = " ";
  // The first character of the text itself, behind the two blanks put before it.
  int at_ = 3;
  int end_ = 3;  // Just behind the current stretch.
  int digits_ = 0;
  // Kept from one digit to the next; a digit put as a figure, or a point, ends it.
  bool in_leading_zeros_ = false;
  Profile reading_ = Profile::kRussian;
};

}  // namespace

// A new object for each call, so the reading starts as Russian again.
std::string Normalise(std::string_view text) { return Normaliser(text).Run(); }

std::string RespellUkrainian(std::string_view text) {
  // The two strings are matched place by place and must stay equally long. One char is one letter
  // in this code page, which lets find and the index work on single characters.
  constexpr std::string_view kWritten = "иИіІеЕєЄ'`АБВГДЁЖЗЙКЛМНОПРСТУФХЦЧШЩЬЮЯ"_cp;
  constexpr std::string_view kSounded = "ыыииээееъъабвгдёжзйклмнопрстуфхцчшщьюя"_cp;
  // Applied after the letters have been replaced, so the left sides are in sounded spelling: "ши"
  // here comes from a written "ші", since a written "ши" is "шы" by now. No right side may contain
  // its left side, or the loop below would not end.
  constexpr std::pair<std::string_view, std::string_view> kGroups[] = {
      {" з "_cp, " с "_cp}, {"ьо"_cp, "ё"_cp}, {"ши"_cp, "шьи"_cp}, {"жи"_cp, "жьи"_cp},
      {"ц"_cp, "тс"_cp},    {"Ї"_cp, "йи"_cp}, {"ї"_cp, "йи"_cp}};

  std::string result(text);
  for (char& character : result) {
    const std::size_t letter = kWritten.find(character);
    if (letter != kWritten.npos) character = kSounded[letter];
  }
  // "цього" goes through "цёго" to "тсёго".
  for (const auto& [written, sounded] : kGroups) {
    // Two prepositions in a row share a blank, so one pass may leave the second.
    while (Contains(result, written)) result = base::ReplaceAll(result, written, sounded);
  }
  return result;
}

}  // namespace tutor
