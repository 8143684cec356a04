#include "viewer/text/code_pages.h"

#include <algorithm>

#include "base/code_page.h"
#include "base/letters.h"
#include "base/text.h"
#include "viewer/text/nearest_character.h"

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
  for (int code = 0x80; code < 256; ++code) table[code] = NearestInOurs(upper_half[code - 0x80]);
  return table;
}

constexpr CodeTable kCp1251To866 = FromUpperHalf(kWindows1251);
constexpr CodeTable kKoi8To866 = FromUpperHalf(kKoi8U);

constexpr CodeTable kLookAlikes = [] {
  constexpr std::string_view kLatin = "pPHcCyYbB";
  constexpr std::string_view kCyrillic = "рРНсСуУвВ"_cp;
  CodeTable table = Identity();
  for (std::size_t i = 0; i < kLatin.size(); ++i) table[kLatin[i]] = kCyrillic[i];
  return table;
}();

bool IsRussianLetter(char c) { return base::IsCyrillicLetter(c) && c <= U'ё'_cp; }

// A byte that a table leaves alone is no letter of that code page, whatever it is in ours. The
// Ukrainian vowels count too: the frequent і of Windows-1251 is Ё in KOI8.
std::ptrdiff_t CountVowels(std::string_view line, const CodeTable& table) {
  return std::ranges::count_if(line, [&](char c) {
    return table[c] != c && base::Contains("аеёиоуыэюяєіїАЕЁИОУЫЭЮЯЄІЇ"_cp, table[c]);
  });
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

void RepairLookAlikes(std::string& text) { Recode(text, kLookAlikes); }

CodePageGuess DetectCodePage(std::string_view line) {
  const auto high = std::ranges::count_if(line, [](char c) { return c >= kFirstWindowsLetter; });
  const auto ours = std::ranges::count_if(line, IsRussianLetter);
  const auto latin = std::ranges::count_if(line, base::IsLatinLetter);
  if (latin > ours && latin > high) return CodePageGuess::kLatin;
  if (ours > high) return CodePageGuess::kNormal;
  const auto windows_lead = CountVowels(line, kCp1251To866) - CountVowels(line, kKoi8To866);
  if (ours == high || windows_lead == 0) return CodePageGuess::kUndecided;
  return windows_lead > 0 ? CodePageGuess::kWindows : CodePageGuess::kKoi8;
}

void CodePageVote::Add(std::string_view line) {
  if (line.empty() || votes_ == kMaxVotes) return;
  ++votes_;
  ++counts_[static_cast<int>(DetectCodePage(line))];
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
