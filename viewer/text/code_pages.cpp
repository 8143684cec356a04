#include "viewer/text/code_pages.h"

#include <algorithm>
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

// The bytes of Windows-1251 that become more than one of ours.
constexpr std::array<std::string_view, 256> kLongerFromWindows = [] {
  std::array<std::string_view, 256> longer{};
  for (int code = 0x80; code < 256; ++code) {
    longer[code] = base::LongerNearForm(kWindows1251[code - 0x80]);
  }
  return longer;
}();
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

// A byte that its translation leaves alone is no letter of that code page, whatever it is in
// ours, and a frame piece is no letter of either. The Ukrainian vowels count too: the frequent і
// of Windows-1251 is Ё in KOI8.
std::ptrdiff_t CountVowels(std::string_view line, std::string_view translated,
                           const std::vector<bool>& frame) {
  std::ptrdiff_t vowels = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = translated[i];
    vowels += c != line[i] && !frame[i] && base::Contains("аеёиоуыэюяєіїАЕЁИОУЫЭЮЯЄІЇ"_cp, c);
  }
  return vowels;
}

std::string Recoded(std::string_view line, const CodeTable& table) {
  std::string text(line);
  Recode(text, table);
  return text;
}

// The vowels of the two decide where they are clear: the leader has twice as many, and two more.
// Otherwise the small letters do, where the line has letters of both halves: in Windows-1251 most
// letters are small and lie in E0h-FFh, in KOI8 they lie in C0h-DFh. A short Windows-1251 line
// has many of KOI8's vowels, since they are its common letters а б е й п с х щ ь.
CodePageGuess WindowsOrKoi8(std::string_view line, const std::vector<bool>& frame) {
  std::string koi8(line);
  RecodeKoi8(koi8);
  const std::ptrdiff_t windows = CountVowels(line, Recoded(line, kCp1251To866), frame);
  const std::ptrdiff_t koi8_vowels = CountVowels(line, koi8, frame);
  const std::ptrdiff_t upper = std::ranges::count_if(line, [](char c) { return c >= 0xE0; });
  const std::ptrdiff_t lower =
      std::ranges::count_if(line, [](char c) { return c >= 0xC0; }) - upper;
  const auto vowels_clear = std::max(windows, koi8_vowels) >= 2 * std::min(windows, koi8_vowels) &&
                            std::abs(windows - koi8_vowels) >= 2;
  const std::ptrdiff_t lead = !vowels_clear && upper > 0 && lower > 0 && upper != lower
                                  ? upper - lower
                                  : windows - koi8_vowels;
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

void RecodeWindows(std::string& text) {
  const auto longer = [](char c) { return !kLongerFromWindows[c].empty(); };
  if (std::ranges::none_of(text, longer)) return Recode(text, kCp1251To866);
  std::string recoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // As a tab does, a longer form takes only the room that a full line has left.
    const bool fits = recoded.size() + kLongerFromWindows[text[i]].size() + (text.size() - i - 1) <=
                      kMaxLineLength;
    if (longer(text[i]) && fits) {
      recoded += kLongerFromWindows[text[i]];
    } else {
      recoded += kCp1251To866[text[i]];
    }
  }
  text = std::move(recoded);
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
  for (std::size_t i = 0; i < text.size(); ++i) {
    text[i] = frame[i] ? kKoi8Pieces[text[i]].ours : kKoi8To866[text[i]];
  }
}

void RepairLookAlikes(std::string& text) { Recode(text, kLookAlikes); }

CodePageGuess DetectCodePage(std::string_view line) {
  const std::vector<bool> frame = Koi8FramePieces(line);
  std::ptrdiff_t high = 0, ours = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    high += line[i] >= kFirstWindowsLetter;
    ours += IsRussianLetter(line[i]) && !frame[i];
  }
  const auto latin = std::ranges::count_if(line, base::IsLatinLetter);
  if (high == 0 && ours == 0 && latin == 0) return CodePageGuess::kNoLetters;
  if (latin > ours && latin > high) return CodePageGuess::kLatin;
  if (ours > high) return CodePageGuess::kNormal;
  if (ours == high) return CodePageGuess::kUndecided;
  return WindowsOrKoi8(line, frame);
}

void CodePageVote::Add(std::string_view stored) {
  if (votes_ == kMaxVotes) return;  // Every line of a book comes here.
  const std::string line =
      stored_ == StoredIn::kItsCodePageAndOurs ? WithoutOurs(stored) : std::string(stored);
  const CodePageGuess guess = DetectCodePage(line);
  if (guess == CodePageGuess::kNoLetters) return;
  ++votes_;
  ++counts_[static_cast<int>(guess)];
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
