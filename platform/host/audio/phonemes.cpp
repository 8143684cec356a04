/*
 * Turns a Russian word with stress marks into espeak-ng's phoneme names. PhonemesOfWord respells
 * the word, fits the voicing of its consonants and then names one letter at a time by its
 * neighbours. A letter is one char of the code page, so its position in a letter table is the
 * index into the matching table of sounds. IsMisreadAsText and StressedLike stand apart: one picks
 * out words with certain letter sequences, the other carries a stress from given phonemes into a
 * spelled word.
 */
#include "platform/host/audio/phonemes.h"

#include <algorithm>
#include <vector>

#include "base/text.h"

namespace platform {
namespace {

using base::Contains;

constexpr std::string_view kConsonants = "бвгджзйклмнпрстфхцчшщ"_cp;
constexpr std::string_view kConsonantSounds[] = {"b", "v", "g", "d",  "Z",   "z", "j",
                                                 "k", "l", "m", "n",  "p",   "r", "s",
                                                 "t", "f", "x", "ts", "tS;", "S", "S;"};

struct VowelSounds {
  std::string_view stressed, unstressed;
};
// In the order of kVowels.
constexpr VowelSounds kVowelSounds[] = {{"A", "V"},     {"e", "i"}, {"8", "i"}, {"i", "i"},
                                        {"o", "V"},     {"u", "u"}, {"y", "y"}, {"E", "E#"},
                                        {"u\"", "u\""}, {"A", "V"}};

constexpr std::string_view kVoiced = "бвгджз"_cp;
constexpr std::string_view kVoiceless = "пфктшсхцчщ"_cp;  // Begins with the partners of kVoiced.
constexpr std::string_view kAlwaysHard = "жшц"_cp;
constexpr std::string_view kAlwaysSoft = "чщй"_cp;
constexpr std::string_view kSoftening = "еёиюяь"_cp;
constexpr std::string_view kIotated = "еёюя"_cp;
constexpr std::string_view kSigns = "ьъ"_cp;

// Stands before and after a word, so that rules can name its ends.
constexpr char kEdge = ' ';

struct Respelling {
  std::string_view written, spoken;
};

// Applied in turn, each to the result of those before. A space ties a rule to an end of the word,
// and the stress mark has to match like a letter, hence three forms of one ending.
constexpr Respelling kRespellings[] = {
    {"ого "_cp, "ово "_cp},       {"о+го "_cp, "о+во "_cp}, {"ого+ "_cp, "ово+ "_cp},
    {"его "_cp, "ево "_cp},       {"е+го "_cp, "е+во "_cp}, {"его+ "_cp, "ево+ "_cp},
    {"сего+дн"_cp, "сево+дн"_cp}, {" что"_cp, " што"_cp},   {"коне+чно "_cp, "коне+шно "_cp},
    {"ться "_cp, "ца "_cp},       {"тся "_cp, "ца "_cp},    {"сч"_cp, "щ"_cp},
    {"стн"_cp, "сн"_cp},          {"здн"_cp, "зн"_cp},      {"вств"_cp, "ств"_cp},
    {"ьо"_cp, "ьё"_cp},           {"гк"_cp, "хк"_cp},
};

// These only look like adjectives in -ого.
constexpr std::string_view kSpokenAsWritten[] = {"мно+го"_cp, "стро+го"_cp, "до+рого"_cp};

std::string Respell(std::string_view word) {
  std::string letters = kEdge + std::string(word) + kEdge;
  const auto ends_word = [&](std::string_view ending) { return word.ends_with(ending); };
  // Skips the whole table, not just the endings in -ого. Words with a prefix, such as "недо+рого",
  // match too.
  if (std::ranges::any_of(kSpokenAsWritten, ends_word)) return letters;
  for (const auto& [written, spoken] : kRespellings) {
    letters = base::ReplaceAll(letters, written, spoken);
  }
  return letters;
}

// A consonant is voiceless at the end of a word, and otherwise takes after the next one.
void AssimilateVoicing(std::string& letters) {
  char next = kEdge;
  // Runs backwards so that a change carries on: in "поезд" the last letter becomes т, and then the
  // з before it becomes с.
  for (auto letter = letters.rbegin(); letter != letters.rend(); ++letter) {
    // A sign leaves next as it is, so in "просьба" the с meets the б and becomes з.
    if (Contains(kSigns, *letter)) continue;
    const std::size_t voiced = kVoiced.find(*letter), voiceless = kVoiceless.find(*letter);
    if (voiced < kVoiced.size() && (next == kEdge || Contains(kVoiceless, next))) {
      *letter = kVoiceless[voiced];
    } else if (voiceless < kVoiced.size() && Contains(kVoiced, next) && next != U'в'_cp) {
      *letter = kVoiced[voiceless];
    }
    next = *letter;
  }
}

// A soft sign that no vowel follows.
bool BeginsWithBareSoftSign(std::string_view rest) {
  return rest.starts_with(U'ь'_cp) && (rest.size() == 1 || !Contains(kVowels, rest[1]));
}

std::string ConsonantSound(char letter, std::string_view rest) {
  const char next = rest.front();
  // espeak-ng drops a plain softness mark from these unless a vowel follows.
  if (next == U'ь'_cp && letter == U'н'_cp) return "n^";
  if (next == U'ь'_cp && letter == U'л'_cp) return "l^";
  if (next == U'ь'_cp && letter == U'р'_cp) return "rI^";
  if (BeginsWithBareSoftSign(rest) && Contains("бвпф"_cp, letter)) {
    return std::string(PhonemeOfConsonant(letter)) + "I^";
  }
  // ч and щ bring a softness mark in their own sounds, so a second one is not added.
  const bool softened = Contains(kSoftening, next) && !Contains(kAlwaysHard, letter) &&
                        !Contains(kAlwaysSoft, letter);
  return std::string(PhonemeOfConsonant(letter)) + (softened ? ";" : "");
}

std::string VowelSound(char previous, char letter, bool stressed) {
  // Decided on the letter as written, so that ю keeps its glide when it is sounded as у below.
  const bool glide = (Contains(kIotated, letter) && !Contains(kConsonants, previous)) ||
                     (letter == U'и'_cp && previous == U'ь'_cp);
  // The spelling misleads after these: an unstressed е sounds as ы, as in "жена".
  if (Contains(kAlwaysHard, previous)) {
    if (letter == U'и'_cp) letter = U'ы'_cp;
    if (letter == U'е'_cp) letter = stressed ? U'э'_cp : U'ы'_cp;
    if (letter == U'ё'_cp) letter = U'о'_cp;
  }
  // espeak-ng would drop the rest of the word at `ju"`.
  if (letter == U'ю'_cp && (glide || previous == U'й'_cp)) letter = U'у'_cp;

  const VowelSounds& sounds = kVowelSounds[kVowels.find(letter)];
  std::string sound = glide ? "j" : "";
  return stressed ? sound.append("'").append(sounds.stressed) : sound.append(sounds.unstressed);
}

// In what espeak-ng writes, where "I^" and "@-" only colour a consonant.
std::size_t CountSyllables(std::string_view phonemes) {
  // Both marks hold a character that is counted as a vowel below.
  const std::string plain = base::ReplaceAll(base::ReplaceAll(phonemes, "I^", ""), "@-", "");
  return std::ranges::count_if(plain, [](char c) { return Contains("aAeEiIoOuUyV8@", c); });
}

}  // namespace

bool IsMisreadAsText(std::string_view word) {
  for (std::size_t i = 1; i < word.size(); ++i) {
    if (BeginsWithBareSoftSign(word.substr(i)) && Contains("лнбвпф"_cp, word[i - 1])) return true;
    if (word[i] == U'ё'_cp && Contains(kVowels, word[i - 1])) return true;
  }
  return false;
}

std::string StressedLike(std::string word, std::string_view phonemes) {
  std::vector<std::size_t> vowels;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (Contains(kVowels, word[i])) vowels.push_back(i);
  }
  // The apostrophe precedes the stressed vowel: "vVd'A" has one syllable before it, so "вода" is
  // marked after its second vowel.
  const std::size_t stressed = CountSyllables(phonemes.substr(0, phonemes.find('\'')));
  // Without an apostrophe all syllables are counted, and one of the two tests fails. When the
  // counts differ, syllables and vowels cannot be paired. Either way the word stays as it was.
  if (stressed < vowels.size() && CountSyllables(phonemes) == vowels.size()) {
    word.insert(vowels[stressed] + 1, 1, kStressMark);
  }
  return word;
}

std::string PhonemesOfWord(std::string_view word) {
  std::string letters = Respell(word);
  AssimilateVoicing(letters);
  std::string phonemes;
  // The edges are skipped but can be read as neighbours. Signs and stress marks name no sound and
  // only affect the letters around them.
  for (std::size_t i = 1; i + 1 < letters.size(); ++i) {
    const char letter = letters[i], next = letters[i + 1];
    if (Contains(kConsonants, letter))
      phonemes += ConsonantSound(letter, std::string_view(letters).substr(i + 1));
    if (Contains(kVowels, letter)) {
      phonemes += VowelSound(letters[i - 1], letter, next == kStressMark);
    }
  }
  return phonemes;
}

std::string_view PhonemeOfConsonant(char consonant) {
  // Expects a letter of kConsonants: for another, find gives npos, which is no index of the table.
  return kConsonantSounds[kConsonants.find(consonant)];
}

}  // namespace platform
