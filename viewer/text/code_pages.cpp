#include "viewer/text/code_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/code_page.h"
#include "base/letters.h"
#include "base/nearest_character.h"
#include "base/text.h"
#include "viewer/text/strings.h"

namespace viewer {
namespace {

constexpr int kMaxVotes = 250;
constexpr char kFirstWindowsLetter = 0xC0;

constexpr CodeTable Identity() {
  CodeTable table{};
  for (int code = 0; code < 256; ++code) table[code] = static_cast<char>(code);
  return table;
}

// The upper halves of the code pages that documents come in; 98h is the one gap of Windows-1251.
constexpr std::u32string_view kWindows1251 =
    U"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\uFFFD™љ›њќћџ\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї"
    U"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя";
constexpr std::u32string_view kKoi8U =
    U"─│┌┐└┘├┤┬┴┼▀▄█▌▐░▒▓⌠■∙√≈≤≥\u00A0⌡°²·÷═║╒ёє╔ії╗╘╙╚╛ґ╝╞╟╠╡ЁЄ╣ІЇ╦╧╨╩╪Ґ╬©"
    U"юабцдефгхийклмнопярстужвьызшэщчъЮАБЦДЕФГХИЙКЛМНОПЯРСТУЖВЬЫЗШЭЩЧЪ";
static_assert(kWindows1251.size() == 128 && kKoi8U.size() == 128);

constexpr CodeTable FromUpperHalf(std::u32string_view upper_half) {
  CodeTable table = Identity();
  for (int code = 0x80; code < 256; ++code)
    table[code] = base::NearestInOurs(upper_half[code - 0x80]);
  return table;
}

constexpr CodeTable kCp1251To866 = FromUpperHalf(kWindows1251);

using LongerForms = std::array<std::string_view, 256>;

// The bytes of a code page that become more than one of ours.
constexpr LongerForms LongerFrom(std::u32string_view upper_half) {
  LongerForms longer{};
  for (int code = 0x80; code < 256; ++code) {
    longer[code] = base::LongerNearForm(upper_half[code - 0x80]);
  }
  return longer;
}

constexpr LongerForms kLongerFromWindows = LongerFrom(kWindows1251);
constexpr LongerForms kLongerFromKoi8 = LongerFrom(kKoi8U);
constexpr CodeTable kKoi8To866 = FromUpperHalf(kKoi8U);

// KOI8-U puts its eight letters where KOI8-R has frame pieces of mixed single and double lines,
// and both are common. Such a byte is taken for a frame piece where it is joined to a frame
// beside it, so that a letter standing next to a bar ("│Європа") stays a letter.
constexpr std::string_view kLettersOrFrames = "\xA4\xA6\xA7\xAD\xB4\xB6\xB7\xBD";
constexpr std::u32string_view kTheirFrames = U"╓╕╖╜╢╤╥╫";
static_assert(kLettersOrFrames.size() == kTheirFrames.size());

constexpr std::u32string_view kJoinedOnTheRight = U"─┌└├┬┴┼═╒╓╔╘╙╚╞╟╠╤╥╦╧╨╩╪╫╬";
constexpr std::u32string_view kJoinedOnTheLeft = U"─┐┘┤┬┴┼═╕╖╗╛╜╝╡╢╣╤╥╦╧╨╩╪╫╬";

struct Koi8Piece {
  char ours = 0;  // 0 for a byte that is no frame piece in any KOI8
  bool right = false;
  bool left = false;
};

constexpr Koi8Piece PieceOf(char32_t frame) {
  return {base::NearestInOurs(frame), kJoinedOnTheRight.find(frame) != kJoinedOnTheRight.npos,
          kJoinedOnTheLeft.find(frame) != kJoinedOnTheLeft.npos};
}

// What each KOI8 byte is when it is read as a frame piece.
constexpr std::array<Koi8Piece, 256> kKoi8Pieces = [] {
  std::array<Koi8Piece, 256> pieces{};
  for (int code = 0x80; code < 256; ++code) {
    const char32_t point = kKoi8U[code - 0x80];
    if (point >= U'─' && point <= U'╬') pieces[code] = PieceOf(point);
  }
  for (std::size_t i = 0; i < kLettersOrFrames.size(); ++i) {
    pieces[kLettersOrFrames[i]] = PieceOf(kTheirFrames[i]);
  }
  return pieces;
}();

bool IsLetterOrFrame(char c) { return base::Contains(kLettersOrFrames, c); }

constexpr CodeTable kLookAlikes = [] {
  constexpr std::string_view kLatin = "pPHcCyYbB";
  constexpr std::string_view kCyrillic = "рРНсСуУвВ"_cp;
  CodeTable table = Identity();
  for (std::size_t i = 0; i < kLatin.size(); ++i) table[kLatin[i]] = kCyrillic[i];
  return table;
}();

bool IsRussianLetter(char c) { return base::IsCyrillicLetter(c) && c <= U'ё'_cp; }

// A byte that KOI8 reads as a frame piece is taken for one where it is joined to a frame beside it,
// or stands alone between blanks, digits and signs, as the bars of a table's rows do. Code page
// 866 has its letters there, but a word of one letter tells little. Alone, a byte that KOI8-U
// reads as a letter is the Ukrainian word "і" or "є".
std::vector<bool> Koi8FramePieces(std::string_view line) {
  const auto in_word = [&](std::size_t i) {
    return i < line.size() && (line[i] >= 0x80 || base::IsLatinLetter(line[i]) || line[i] == '\'');
  };
  std::vector<bool> frame(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    const Koi8Piece& piece = kKoi8Pieces[line[i]];
    if (piece.ours == 0) continue;
    const bool joined = (i > 0 && kKoi8Pieces[line[i - 1]].right && piece.left) ||
                        (i + 1 < line.size() && piece.right && kKoi8Pieces[line[i + 1]].left);
    const bool alone = !(i > 0 && in_word(i - 1)) && !in_word(i + 1);
    frame[i] = joined || (alone && !IsLetterOrFrame(line[i]));
  }
  return frame;
}

// How often each letter is met in Russian and Ukrainian texts, in letters of ten thousand; a letter
// of both languages takes the larger of its two figures.
struct LetterFrequency {
  char small;
  int per_ten_thousand;
};
// clang-format off
constexpr LetterFrequency kLetterFrequencies[] = {
    {U'о'_cp, 1097}, {U'е'_cp, 845}, {U'а'_cp, 801}, {U'и'_cp, 735}, {U'н'_cp, 670},
    {U'т'_cp, 626},  {U'і'_cp, 600}, {U'с'_cp, 547}, {U'в'_cp, 530}, {U'р'_cp, 473},
    {U'л'_cp, 440},  {U'к'_cp, 360}, {U'у'_cp, 340}, {U'д'_cp, 330}, {U'м'_cp, 321},
    {U'п'_cp, 290},  {U'я'_cp, 220}, {U'з'_cp, 220}, {U'ы'_cp, 190}, {U'ь'_cp, 174},
    {U'г'_cp, 170},  {U'б'_cp, 159}, {U'ч'_cp, 144}, {U'й'_cp, 121}, {U'х'_cp, 120},
    {U'ж'_cp, 94},   {U'ю'_cp, 80},  {U'ш'_cp, 73},  {U'ц'_cp, 70},  {U'ї'_cp, 60},
    {U'є'_cp, 40},   {U'щ'_cp, 40},  {U'э'_cp, 32},  {U'ф'_cp, 30},  {U'ё'_cp, 20},
    {U'ъ'_cp, 4},    {U'ґ'_cp, 1},
};
// clang-format on
constexpr int kAlphabet = std::size(kLetterFrequencies);
// A reading that is nearly three times likelier for each letter, in the tenths of LetterWeights.
constexpr int kClearLead = 10;

// What a letter tells of a reading: how much likelier it is than a letter taken by chance, as a
// natural logarithm in tenths. Any other character tells nothing.
const std::array<int, 256>& LetterWeights() {
  static const std::array<int, 256> weights = [] {
    std::array<int, 256> table{};
    for (const auto [small, per_ten_thousand] : kLetterFrequencies) {
      const double likelier = per_ten_thousand * kAlphabet / 10'000.0;
      table[small] = table[base::UpperLetter(small)] =
          static_cast<int>(std::lround(10 * std::log(likelier)));
    }
    return table;
  }();
  return weights;
}

// What the case of a word's letters tells, in the same tenths. Most words are in small letters,
// some begin with a capital or are written in capitals, and hardly any has a capital after a small
// letter: a reading that makes "Привет" into "пРИВЕТ" is the wrong one. A line in capitals, or of
// initials, is weighed by its letters, which the case of one word does not outweigh.
enum WordCase { kSmall, kCapitalOnly, kCapitalised, kCapitals, kMixed };
constexpr int kCaseWeights[] = {0, -15, -20, -25, -70};

class WordCaseOf {
 public:
  void Add(char letter) {
    const bool capital = base::IsCapitalLetter(letter);
    if (letters_ == 0) {
      first_capital_ = capital;
    } else if (capital) {
      later_capitals_ = true;
    } else {
      later_small_ = true;
    }
    ++letters_;
  }
  WordCase Case() const {
    if (!first_capital_) return later_capitals_ ? kMixed : kSmall;
    if (letters_ == 1) return kCapitalOnly;
    if (later_capitals_ && later_small_) return kMixed;
    return later_capitals_ ? kCapitals : kCapitalised;
  }
  bool Empty() const { return letters_ == 0; }

 private:
  int letters_ = 0;
  bool first_capital_ = false;
  bool later_capitals_ = false;
  bool later_small_ = false;
};

constexpr std::string_view kVowels = "аеёиоуыэюяєіїАЕЁИОУЫЭЮЯЄІЇ"_cp;

// Words of the two languages seldom have three consonants in a row, and a wrong reading of
// capitals often does: "ЛОЗУНГ ПРОФЕССОРА" in Windows-1251 is "кнгсмц опнтеяянпю" in KOI8, of
// letters that are common enough.
constexpr int kManyConsonants = 3;
constexpr int kManyConsonantsWeight = -30;

// How well a reading of the line fits Russian or Ukrainian: its letters, the runs of its
// consonants, and the case of its words. A byte that a translation leaves alone is no letter of its
// code page, whatever it is in ours, and a frame piece is no letter of either.
int Fit(std::string_view line, std::string_view translated, const std::vector<bool>& frame,
        bool translated_itself = true) {
  int fit = 0;
  WordCaseOf word;
  int consonants = 0;  // in a row, at the end of the word so far
  const auto end_word = [&] {
    if (!word.Empty()) fit += kCaseWeights[word.Case()];
    word = {};
    consonants = 0;
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = translated[i];
    if ((translated_itself && c == line[i]) || frame[i] || !base::IsCyrillicLetter(c)) {
      end_word();
      continue;
    }
    fit += LetterWeights()[c];
    consonants = base::Contains(kVowels, c) ? 0 : consonants + 1;
    if (consonants >= kManyConsonants) fit += kManyConsonantsWeight;
    word.Add(c);
  }
  end_word();
  return fit;
}

int FitAs(std::string_view line, const std::vector<bool>& frame, CodePageGuess reading) {
  std::string translated(line);
  if (reading == CodePageGuess::kWindows) Recode(translated, kCp1251To866);
  if (reading == CodePageGuess::kKoi8) RecodeKoi8(translated);
  return Fit(line, translated, frame, reading != CodePageGuess::kNormal);
}

// A byte that its translation leaves alone is no letter of that code page, whatever it is in
// ours, and a frame piece is no letter of either. The Ukrainian vowels count too: the frequent і
// of Windows-1251 is Ё in KOI8.
std::ptrdiff_t CountVowels(std::string_view line, std::string_view translated,
                           const std::vector<bool>& frame) {
  std::ptrdiff_t vowels = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = translated[i];
    vowels += c != line[i] && !frame[i] && base::Contains(kVowels, c);
  }
  return vowels;
}

// The vowels of the two readings decide where they are clear: the leader has twice as many, and
// two more. Otherwise every letter is weighed, with the case of its word: Windows-1251 and KOI8
// have the same letters in their upper halves, in other places and with the cases exchanged, so
// each reading of the other's text gives rare letters, and words that are capitals but for their
// first letter. A short Windows-1251 line has many of KOI8's vowels, since they are its common
// letters а б е й п с х щ ь.
CodePageGuess WindowsOrKoi8(std::string_view line, const std::vector<bool>& frame) {
  std::string windows(line);
  Recode(windows, kCp1251To866);
  std::string koi8(line);
  RecodeKoi8(koi8);
  const std::ptrdiff_t windows_vowels = CountVowels(line, windows, frame);
  const std::ptrdiff_t koi8_vowels = CountVowels(line, koi8, frame);
  const bool vowels_clear =
      std::max(windows_vowels, koi8_vowels) >= 2 * std::min(windows_vowels, koi8_vowels) &&
      std::abs(windows_vowels - koi8_vowels) >= 2;
  const std::ptrdiff_t lead = vowels_clear ? windows_vowels - koi8_vowels
                                           : Fit(line, windows, frame) - Fit(line, koi8, frame);
  if (lead == 0) return CodePageGuess::kUndecided;
  return lead > 0 ? CodePageGuess::kWindows : CodePageGuess::kKoi8;
}

// What an import put into our code page tells nothing of the document's.
std::string WithoutOurs(std::string_view stored) {
  std::string own;
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (stored[i] == kOursMark) {
      ++i;
    } else {
      own += stored[i];
    }
  }
  return own;
}

}  // namespace

const CodeTable& Cp1251To866() { return kCp1251To866; }
const CodeTable& Koi8To866() { return kKoi8To866; }

CodeTable ParseUserTable(std::string_view pairs) {
  CodeTable table = Identity();
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) table[pairs[i]] = pairs[i + 1];
  return table;
}

void Recode(std::string& text, const CodeTable& table) {
  for (char& c : text) c = table[c];
}

namespace {

// Each byte becomes `one` of it, or its longer form, which takes only the room that a full line
// has left, as a tab does.
template <typename One>
void RecodeWithLongerForms(std::string& text, const LongerForms& longer, One one) {
  const auto has_longer = [&](std::size_t i) { return !longer[text[i]].empty(); };
  std::string recoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool fits =
        recoded.size() + longer[text[i]].size() + (text.size() - i - 1) <= kMaxLineLength;
    if (has_longer(i) && fits) {
      recoded += longer[text[i]];
    } else {
      recoded += one(i);
    }
  }
  text = std::move(recoded);
}

}  // namespace

void RecodeWindows(std::string& text) {
  if (std::ranges::none_of(text, [](char c) { return !kLongerFromWindows[c].empty(); })) {
    return Recode(text, kCp1251To866);
  }
  RecodeWithLongerForms(text, kLongerFromWindows,
                        [&](std::size_t i) { return kCp1251To866[text[i]]; });
}

void RecodeKoi8(std::string& text) {
  // Whether each byte stands for a frame piece, decided from the sure ones outwards, in both
  // directions, so that a run of such bytes between frames is decided whole.
  std::vector<bool> frame(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    frame[i] = kKoi8Pieces[text[i]].ours != 0 && !IsLetterOrFrame(text[i]);
  }
  const auto joined = [&](std::size_t from, std::size_t to) {
    const Koi8Piece& a = kKoi8Pieces[text[from]];
    const Koi8Piece& b = kKoi8Pieces[text[to]];
    return frame[from] && (from < to ? a.right && b.left : a.left && b.right);
  };
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (IsLetterOrFrame(text[i]) && joined(i - 1, i)) frame[i] = true;
  }
  for (std::size_t i = text.size(); i-- > 1;) {
    if (IsLetterOrFrame(text[i - 1]) && joined(i, i - 1)) frame[i - 1] = true;
  }
  const auto one = [&](std::size_t i) {
    return frame[i] ? kKoi8Pieces[text[i]].ours : kKoi8To866[text[i]];
  };
  if (std::ranges::none_of(text, [](char c) { return !kLongerFromKoi8[c].empty(); })) {
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = one(i);
    return;
  }
  RecodeWithLongerForms(text, kLongerFromKoi8, one);
}

void RepairLookAlikes(std::string& text) { Recode(text, kLookAlikes); }

LineGuess GuessLine(std::string_view line) {
  const std::vector<bool> frame = Koi8FramePieces(line);
  int high = 0, ours = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    high += line[i] >= kFirstWindowsLetter;
    ours += IsRussianLetter(line[i]) && !frame[i];
  }
  const int latin = static_cast<int>(std::ranges::count_if(line, base::IsLatinLetter));
  const int letters = std::max(high, ours);
  if (letters == 0 && latin == 0) return {CodePageGuess::kNoLetters, 0};
  if (latin > ours && latin > high) return {CodePageGuess::kLatin, latin};
  if (ours > high) return {CodePageGuess::kNormal, ours};
  if (ours < high) return {WindowsOrKoi8(line, frame), high};
  // The letters а..с of Windows-1251 are р..ё of ours, so "спасибо" may be either, and so may
  // "рыть". Only a reading that fits much better decides.
  const CodePageGuess foreign = WindowsOrKoi8(line, frame);
  const bool fits_better =
      foreign != CodePageGuess::kUndecided &&
      FitAs(line, frame, foreign) - FitAs(line, frame, CodePageGuess::kNormal) > kClearLead * ours;
  return {fits_better ? foreign : CodePageGuess::kUndecided, ours};
}

CodePageGuess DetectCodePage(std::string_view line) { return GuessLine(line).guess; }

void CodePageVote::Add(std::string_view stored) {
  if (lines_ == kMaxVotes) return;  // Every line of a book comes here.
  const std::string line =
      stored_ == StoredIn::kItsCodePageAndOurs ? WithoutOurs(stored) : std::string(stored);
  const LineGuess guess = GuessLine(line);
  if (guess.guess == CodePageGuess::kNoLetters) return;
  ++lines_;
  counts_[static_cast<int>(guess.guess)] += guess.letters;
}

std::optional<CodePage> CodePageVote::Winner() const {
  const auto latin = counts_.begin() + static_cast<int>(CodePageGuess::kLatin);
  switch (static_cast<CodePageGuess>(std::max_element(counts_.begin(), latin) - counts_.begin())) {
    case CodePageGuess::kNormal: return CodePage::kNormal;
    case CodePageGuess::kWindows: return CodePage::kWindows;
    case CodePageGuess::kKoi8: return CodePage::kKoi8;
    default: return std::nullopt;
  }
}

}  // namespace viewer
