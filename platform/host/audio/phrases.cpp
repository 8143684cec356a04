#include "platform/host/audio/phrases.h"

#include <algorithm>

#include "base/code_page.h"
#include "base/letters.h"
#include "base/text.h"
#include "platform/host/audio/cardinals.h"
#include "platform/host/audio/phonemes.h"

namespace platform {
namespace {

using base::Contains;

// espeak-ng garbles what is longer.
constexpr std::size_t kMaxInputBytes = 250;
constexpr std::size_t kMaxWordLetters = 36;

constexpr std::string_view kSentenceMarks = ".!?";
constexpr std::string_view kMarks = ".!?,;:";

// The words without a vowel that are sounds rather than the names of letters. The programs double
// the Ukrainian ones.
constexpr std::string_view kParticles[] = {"б"_cp, "в"_cp, "ж"_cp,  "з"_cp,
                                           "к"_cp, "с"_cp, "зз"_cp, "йй"_cp};

constexpr std::string_view kMonths[] = {"января+"_cp,   "февраля+"_cp, "ма+рта"_cp,  "апре+ля"_cp,
                                        "ма+я"_cp,      "ию+ня"_cp,    "ию+ля"_cp,   "а+вгуста"_cp,
                                        "сентября+"_cp, "октября+"_cp, "ноября+"_cp, "декабря+"_cp};

// After these "часа" is stressed on its ending.
constexpr std::string_view kFew[] = {"два+"_cp, "три+"_cp, "четы+ре"_cp};

struct FixedWord {
  std::string_view word, phonemes;
};

// The programs' own unmarked words that espeak-ng gets wrong. By the rules the name of Backspace
// would sound just like the comma's, "зап".
constexpr FixedWord kFixedWords[] = {{"заб"_cp, "z'Ab"},
                                     {"скроллинга"_cp, "skr'ol;ingV"},
                                     {"долларив"_cp, "d'olVr;iv"},
                                     {"изза"_cp, "izz'A"}};

constexpr std::string_view kLatinSounds[] = {
    "а"_cp,  "б"_cp, "ц"_cp, "д"_cp, "е"_cp, "ф"_cp,  "г"_cp, "х"_cp, "и"_cp,
    "дж"_cp, "к"_cp, "л"_cp, "м"_cp, "н"_cp, "о"_cp,  "п"_cp, "к"_cp, "р"_cp,
    "с"_cp,  "т"_cp, "у"_cp, "в"_cp, "в"_cp, "кс"_cp, "ы"_cp, "з"_cp};

// Inside a Russian word these stand for the letters that they look like.
constexpr std::string_view kLookAlikes = "cCpPxXyH";
constexpr std::string_view kLookedLike = "ссррххун"_cp;

std::string RussianLetters(char letter, bool in_russian_word) {
  if (in_russian_word && Contains(kLookAlikes, letter)) {
    return {kLookedLike[kLookAlikes.find(letter)]};
  }
  const char small = base::LowerLetter(letter);
  if (base::IsLatinLetter(small)) return std::string(kLatinSounds[small - 'a']);
  switch (small) {
    case U'ґ'_cp: return "г"_cp;
    case U'є'_cp: return "е"_cp;
    case U'і'_cp: return "и"_cp;
    case U'ї'_cp: return "йи"_cp;
    case '\'': return "ъ"_cp;
    default: return {small};
  }
}

// Small Russian letters, with only those stress marks that follow a vowel.
std::string RussianWord(std::string_view written) {
  const bool russian = std::ranges::any_of(written, base::IsCyrillicLetter);
  std::string word;
  for (const char c : written) {
    if (c != kStressMark) {
      word += RussianLetters(c, russian);
    } else if (!word.empty() && Contains(kVowels, word.back())) {
      word += kStressMark;
    }
  }
  // The programs double this letter at the start of a word and after a mark.
  if (word.starts_with("жж"_cp)) word.erase(0, 1);
  return base::ReplaceAll(word, "+жж"_cp, "+ж"_cp);
}

// Takes the word that the text begins with. A stress mark may stand a blank away from its vowel.
std::string TakeWord(std::string_view& text) {
  std::string written;
  while (!text.empty()) {
    if (text.starts_with(" +") && Contains(kVowels, RussianLetters(written.back(), true).back())) {
      text.remove_prefix(1);
    }
    const char c = text.front();
    const bool apostrophe = c == '\'' && text.size() > 1 && base::IsCyrillicLetter(text[1]);
    const bool letter = base::IsLetter(c) && written.size() < kMaxWordLetters;
    if (!letter && !apostrophe && c != kStressMark) break;
    written += c;
    text.remove_prefix(1);
  }
  return RussianWord(written);
}

std::string_view TakeDigits(std::string_view& text) {
  const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
  text.remove_prefix(digits.size());
  return digits;
}

// The programs close every number with a comma and put a blank behind its point. As pauses these
// would tear "20, одна минута" apart, and make two numbers of "1. 50".
std::string WithNumbersJoined(std::string_view driver_text) {
  // They also write a zero before a point both as a word and as a digit.
  std::string text = base::ReplaceAll(driver_text, "ноль 0."_cp, " 0.");
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (!base::IsDigit(text[i - 1])) continue;
    const std::size_t next = text.find_first_not_of(" -", i + 1);
    if (next == text.npos) break;
    if (text[i] == ',' && base::IsLetter(text[next])) text[i] = ' ';
    if (text[i] == '.' && base::IsDigit(text[next]) && next <= i + 2)
      text.replace(i, 1, " то+чка "_cp);
  }
  return text;
}

void AppendWord(std::vector<std::string>& words, std::string word) {
  // The programs join a day to its month, whose stress would then be the only one.
  for (const std::string_view month : kMonths) {
    if (!word.ends_with("ое"_cp + month)) continue;
    words.push_back(word.substr(0, word.size() - month.size()));
    word = month;
  }
  const bool after_few = !words.empty() && std::ranges::count(kFew, words.back()) > 0;
  if (after_few && word == "часа"_cp) word += kStressMark;
  words.push_back(std::move(word));
}

// Marks, symbols and frame characters only part the words.
std::vector<std::string> WordsOf(std::string_view clause) {
  std::vector<std::string> words;
  while (!clause.empty()) {
    if (base::IsLetter(clause.front())) {
      AppendWord(words, TakeWord(clause));
    } else if (base::IsDigit(clause.front())) {
      std::ranges::move(CardinalWords(TakeDigits(clause)), std::back_inserter(words));
    } else {
      clause.remove_prefix(1);
    }
  }
  return words;
}

// A word without a mark is left to espeak-ng's dictionary.
std::string InputOf(const std::string& word, bool alone, Dictionary dictionary) {
  if (dictionary && !Contains(word, kStressMark) && IsMisreadAsText(word)) {
    return InputOf(StressedLike(word, dictionary(base::ToUtf8(word))), alone, nullptr);
  }
  // A vowel by itself, as in the echo of a key, would be over too soon to be told from another.
  if (alone && Contains(kVowels, word.front()) && base::TrimRight(word, "+").size() == 1) {
    return "[[" + PhonemesOfWord(std::string{word.front(), kStressMark}) + ":]]";
  }
  if (Contains(word, kStressMark)) return "[[" + PhonemesOfWord(word) + "]]";
  if (const auto fixed = std::ranges::find(kFixedWords, word, &FixedWord::word);
      fixed != std::end(kFixedWords)) {
    return "[[" + std::string(fixed->phonemes) + "]]";
  }
  if (!alone && std::ranges::count(kParticles, word) > 0) {
    return "[[" + std::string(PhonemeOfConsonant(word.front())) + "]]";
  }
  return base::ToUtf8(word);
}

void AppendClause(std::vector<Phrase>& phrases, std::string_view clause, char mark, Pause pause,
                  Dictionary dictionary) {
  const std::vector<std::string> words = WordsOf(clause);
  std::string input;
  for (const std::string& word : words) {
    const std::string addition = InputOf(word, words.size() == 1, dictionary);
    if (!input.empty() && input.size() + addition.size() >= kMaxInputBytes) {
      phrases.push_back({input + ','});
      input.clear();
    }
    input += input.empty() ? addition : ' ' + addition;
  }
  if (!input.empty()) phrases.push_back({input + mark, pause});
}

}  // namespace

std::vector<Phrase> PhrasesOf(std::string_view driver_text, Dictionary dictionary) {
  // Every caller closes its text with a comma, which is no pause.
  if (driver_text.ends_with(',')) driver_text.remove_suffix(1);
  const std::string text = WithNumbersJoined(driver_text);

  std::vector<Phrase> phrases;
  std::string_view rest = text;
  for (std::size_t end; (end = rest.find_first_of(kMarks)) != rest.npos;) {
    const bool sentence = Contains(kSentenceMarks, rest[end]);
    AppendClause(phrases, rest.substr(0, end), sentence ? rest[end] : ',',
                 sentence ? Pause::kSentence : Pause::kComma, dictionary);
    rest.remove_prefix(end + 1);
  }
  AppendClause(phrases, rest, ',', Pause::kNone, dictionary);
  return phrases;
}

}  // namespace platform
