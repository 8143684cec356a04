#include "editor/speech/transcription.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/code_page.h"
#include "base/letters.h"
#include "base/minus_sign.h"
#include "base/text.h"

namespace editor {
namespace {

using base::Contains;
using base::IsDigit;
using base::IsLetter;

constexpr std::size_t kLeastRun = 4;
constexpr std::size_t kLeastRunOfBlanks = 6;
// The driver reads a number of up to this many digits.
constexpr int kLongestNumber = 15;
constexpr std::size_t kPauseCodeLength = 3;
constexpr std::string_view kGroupLabels =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"_cp;

char Upper(char c) { return base::UpperTable[c]; }
bool IsVowel(char c) { return IsCyrillicVowel(c) || Contains("AEIOUY", Upper(c)); }
bool IsApostrophe(char c) { return c == '\'' || c == '`'; }
// The Ukrainian apostrophe, as in "п'ять".
bool IsSoftSign(char before, char after) {
  return Contains("БВДКЛМП"_cp, Upper(before)) && Contains("ЮЯЄЇ"_cp, Upper(after));
}

// The key-name file names the key, "минус", which F5 says only of a minus sign. A single hyphen or
// dash has a name of its own, in the first language and in the second; a run keeps the key's name.
constexpr std::string_view kHyphenNames[] = {" дефи+с"_cp, " дэфи+с"_cp};

std::size_t RunLength(std::string_view text) {
  return IsDigit(text.front()) ? 1 : std::min(text.find_first_not_of(text.front()), text.size());
}

std::string AnnounceRuns(std::string_view text, const NamKey& names, bool name_blanks) {
  std::string announced;
  for (bool after_run = true; !text.empty();) {
    // So short a text, or so short a rest after a run, is taken as it is.
    if (after_run && text.size() <= 2) return announced.append(text);
    const char c = text.front();
    const std::size_t run = RunLength(text);
    after_run = run >= kLeastRun;
    text.remove_prefix(after_run ? run : 1);
    if (!after_run) {
      announced += c == ' ' && name_blanks ? names.GetCharName(c) + ' ' : std::string(1, c);
    } else if (c == ' ' && !(name_blanks && run >= kLeastRunOfBlanks)) {
      announced += ' ';
    } else {
      announced += ' ' + PauseCode(5) + " тут"_cp + std::to_string(run) + ' ' +
                   names.GetCharName(c) + ' ' + PauseCode(10) + ' ';
    }
  }
  return announced;
}

// Words of two or more letters.
bool IsAbbreviation(std::string_view word) {
  const auto vowels = static_cast<std::size_t>(std::ranges::count_if(word, IsVowel));
  if (vowels == 0 || word == "USA" || word == "ОБСЕ"_cp) return true;
  if (!std::ranges::all_of(word, base::IsCapitalLetter) ||
      word.find_first_of("ЙЪЫЬЯЁ"_cp) != word.npos) {
    return false;
  }
  for (const std::string_view known : {"США"_cp, "ЧТО"_cp, "КТО"_cp, "ГДЕ"_cp}) {
    if (word == known) return false;
  }
  return vowels == word.size() || (vowels == 1 && (IsVowel(word.front()) || IsVowel(word.back())));
}

// The forms of a noun after a number that ends in 1, in 2 to 4, and in anything else.
struct CountedNoun {
  std::string_view stem, one, few, many;

  std::string After(char digit) const {
    return std::string(stem).append(digit == '1' ? one : Contains("234", digit) ? few : many);
  }
};
constexpr CountedNoun kDollars[] = {{" ДОЛЛАР"_cp, ", ", "А, "_cp, "ОВ, "_cp},
                                    {" ДОЛЛАР"_cp, ", ", "А, "_cp, "ИВ,"_cp}};
constexpr CountedNoun kPercents[] = {{" ПРОЦЕНТ"_cp, ", ", "А, "_cp, "ОВ, "_cp},
                                     {"ВИДСОТ"_cp, "ОК,"_cp, "КА,"_cp, "КИВ,"_cp}};

class Transcriber {
 public:
  Transcriber(std::string_view text, const Language& language, ReadingFlags& flags)
      : language_(language),
        flags_(flags),
        source_("  " + AnnounceRuns(text, language.names, flags.NameBlanks) + "   ") {}

  std::string Run() && {
    while (at_ < source_.size()) {
      const std::size_t end = IsLetter(Here()) ? WordEnd() : at_ + 1;
      if (IsLetter(Here()) && IsSpelled(end)) SpellWord(end);
      for (; at_ < end; ++at_) TranscribeCharacter();
    }
    return std::move(output_);
  }

 private:
  char At(std::size_t index) const { return index < source_.size() ? source_[index] : ' '; }
  char Here() const { return At(at_); }
  char Previous() const { return At(at_ - 1); }
  char Next() const { return At(at_ + 1); }
  std::string Name(char c) const { return language_.names.GetCharName(c); }

  // A capital starts a new word after a small letter, and before one.
  std::size_t WordEnd() const {
    const auto starts_word = [&](std::size_t index) {
      const bool by_small =
          base::IsSmallLetter(At(index - 1)) || base::IsSmallLetter(At(index + 1));
      return base::IsCapitalLetter(At(index)) && by_small;
    };
    std::size_t end = at_ + 1;
    while (IsLetter(At(end)) && !starts_word(end)) ++end;
    return end;
  }

  bool IsSpelled(std::size_t end) const {
    const bool after_stress_mark = Contains("+=", Previous()) && IsCyrillicVowel(At(at_ - 2));
    if (after_stress_mark && base::IsCyrillicLetter(Here())) return false;
    if (end > at_ + 1) return IsAbbreviation(std::string_view(source_).substr(at_, end - at_));
    const bool preposition = Contains("БВКС"_cp, Upper(Here())) && Contains(" _", Next());
    const bool softened = IsApostrophe(Next()) && IsSoftSign(Here(), At(at_ + 2));
    return !IsCyrillicVowel(Here()) && !preposition && !softened;
  }

  void SpellWord(std::size_t end) {
    // The Ukrainian words "з" and "й" are sounded by the driver only when doubled.
    if (flags_.SecondLanguage && Contains("ЗЙ"_cp, Upper(Here())) && Next() == ' ') {
      output_.append(2, Here());
    } else {
      output_ += '-';
      for (std::size_t letter = at_; letter < end; ++letter) output_ += Name(At(letter)) + ' ';
    }
    at_ = end;
  }

  void TranscribeCharacter() {
    const char c = Upper(Here());
    if (!IsDigit(c)) digits_ = 0;
    if (c == '.') reading_zeros_ = false;
    if (IsPauseCode(at_)) {
      PassPauseCode();
    } else if (c == '-') {
      Hyphen();
    } else if (c == ':') {
      Colon();
    } else if (flags_.ActivePauseChars.Has(c)) {
      output_ += Pause(c);
    } else if (ApplyRules()) {
      return;
    } else if (IsDigit(c)) {
      Digit();
    } else if (IsLetter(c)) {
      Letter(c);
    } else {
      output_ += Sign(c);
    }
  }

  bool IsPauseCode(std::size_t index) const {
    return At(index) == kPauseCode && IsDigit(At(index + 1)) && IsDigit(At(index + 2));
  }

  // Its digits are for the driver's timing, and never part of a number around it.
  void PassPauseCode() {
    output_.append(source_, at_, kPauseCodeLength).append(1, ',');
    at_ += kPauseCodeLength - 1;
    reading_zeros_ = false;
  }

  bool FollowsPauseCode() const {
    return at_ >= kPauseCodeLength && IsPauseCode(at_ - kPauseCodeLength);
  }
  bool FollowsDigit() const { return IsDigit(Previous()) && !FollowsPauseCode(); }

  void Hyphen() {
    // A pause code stands for the blank between two lines.
    const std::string_view before =
        FollowsPauseCode() ? "" : std::string_view(source_).substr(0, at_);
    const bool minus = base::IsMinusSign(before, std::string_view(source_).substr(at_ + 1));
    if (!minus && Previous() == ' ') output_ += PauseCode(1);
    if (minus) {
      output_ += Name('-') + ' ';
    } else if (!flags_.SymbolPauseChars.Has('-')) {
      output_ += std::string(kHyphenNames[flags_.SignsInSecondLanguage]) + ' ';
    }
    if (Next() == ' ') output_ += PauseCode(1);
  }

  void Colon() {
    if (Next() == '=') {
      output_ += " ,Присво+ить, "_cp;
      ++at_;
    } else {
      output_ += (flags_.SymbolPauseChars.Has(':') ? ": " : Name(':') + ' ') + PauseCode(2);
    }
  }

  std::string Pause(char c) const {
    const auto after = [&](int tenths) { return std::string{c, ' '} + PauseCode(tenths) + ", "; };
    switch (c) {
      case '!': return after(3);
      case ',': return after(1);
      case ';': return after(2);
      case '?': return after(4);
      case '.':
        if (Next() == ' ') return after(2);
        // The points of a date or a version are no decimal points.
        return At(source_.find_first_not_of("0123456789", at_ + 1)) == '.' ? ", " : ".";
      default: return "     ";
    }
  }

  bool ApplyRules() {
    if (!flags_.RulesOn) return false;
    const Syns::Rule* rule = language_.rules.Match(std::string_view(source_).substr(at_));
    if (!rule) return false;
    output_ += rule->value.starts_with('*') ? Name(Here()) : rule->value;

    at_ += rule->key.size() - 1;
    return true;
  }

  // Some letters and pairs of letters tell the language.
  void Letter(char c) {
    output_ += c;
    const char next = Upper(Next());
    if (Contains("ЪЫЭЁ"_cp, c)) flags_.SecondLanguage = false;
    if (Contains("ҐЄІЇ"_cp, c) || (c == U'Ц'_cp && Contains("ЬЮЯІ"_cp, next)) ||
        (c == U'Ь'_cp && next == U'О'_cp)) {
      flags_.SecondLanguage = true;
    }
  }

  std::string Sign(char c) {
    const std::string name = Name(c);
    if (Contains("!.;?", c)) return ". " + name + ' ' + (Next() == ' ' ? PauseCode(2) + ", " : "");
    if (Contains("\"#&()*/<>@[\\]_{}~", c)) return " ," + name + ", ";
    if (IsApostrophe(c)) return Apostrophe(name);
    if (Contains("+=", c) && IsCyrillicVowel(Previous())) return {};
    switch (c) {
      case ',': return ' ' + name + ' ' + PauseCode(2) + ", ";
      case '$': return kDollars[flags_.SecondLanguage].After(Previous());
      case '%': return kPercents[flags_.SecondLanguage].After(Previous());
      case '+': return name + ' ';
      case '=': return " ," + name + ", ";
      default: return std::string(1, c);
    }
  }

  std::string Apostrophe(const std::string& name) {
    if (IsSoftSign(Previous(), Next())) {
      flags_.SecondLanguage = true;
      return "Ь"_cp;
    }
    if (base::IsLatinLetter(Previous()) && Upper(Next()) == 'S') return {};
    return ',' + name + ',';
  }

  // The driver would swallow leading zeros, so they are written as words.
  void Digit() {
    const bool decimals = flags_.SymbolPauseChars.Has('.');
    const bool inside_number = FollowsDigit() || (decimals && (Previous() == '.' || Next() == '.'));
    if (Here() == '0' && Next() == '.' && decimals && (reading_zeros_ || !FollowsDigit())) {
      output_ += "ноль 0"_cp;
    } else if (Here() != '0' || Previous() == kPauseCode || (inside_number && !reading_zeros_)) {
      output_ += Here();
      ++digits_;
      reading_zeros_ = false;
    } else {
      output_ += " Ноль "_cp;
      reading_zeros_ = true;
    }
    if (IsDigit(Next())) return;
    LabelDigitGroups(std::exchange(digits_, 0));
    if (Next() != '.') output_ += ',';
  }

  // What a long number has before its last digits is read in threes, each with a letter after it.
  void LabelDigitGroups(int digits) {
    const std::size_t end = output_.size();
    std::size_t label = 0;
    for (int behind = kLongestNumber; behind < digits; behind += 3, ++label) {
      output_.insert(end - behind, ',' + Name(kGroupLabels[label % kGroupLabels.size()]) + ';');
    }
  }

  const Language& language_;
  ReadingFlags& flags_;
  std::string source_;
  std::size_t at_ = 2;
  std::string output_ = " ";
  int digits_ = 0;
  bool reading_zeros_ = false;
};

}  // namespace

std::string PauseCode(int tenths) {
  return kPauseCode + base::PadLeft(std::to_string(tenths), 2, '0');
}

bool IsCyrillicVowel(char c) { return Contains("АЕИОУЫЭЮЯЁЄІЇ"_cp, Upper(c)); }

std::string Transcribe(std::string_view text, const Language& language, ReadingFlags& flags) {
  return Transcriber(text, language, flags).Run();
}

}  // namespace editor
