/*
 * Spells a digit string group by group, from the highest group of three down. CardinalWords first
 * names leading zeros, or all digits of a number too long for kScales, and then hands each group
 * with its scale to AppendGroup, which adds the words for the digits and the name of the scale in
 * the form the number asks for.
 */
#include "platform/host/audio/cardinals.h"

#include <iterator>

#include "base/code_page.h"
#include "base/text.h"

namespace platform {
namespace {

constexpr std::string_view kBelowTwenty[] = {
    "но+ль"_cp,       "оди+н"_cp,        "два+"_cp,        "три+"_cp,          "четы+ре"_cp,
    "пя+ть"_cp,       "ше+сть"_cp,       "се+мь"_cp,       "во+семь"_cp,       "де+вять"_cp,
    "де+сять"_cp,     "оди+ннадцать"_cp, "двена+дцать"_cp, "трина+дцать"_cp,   "четы+рнадцать"_cp,
    "пятна+дцать"_cp, "шестна+дцать"_cp, "семна+дцать"_cp, "восемна+дцать"_cp, "девятна+дцать"_cp};
constexpr std::string_view kTensFromTwenty[] = {
    "два+дцать"_cp,   "три+дцать"_cp,  "со+рок"_cp,       "пятьдеся+т"_cp,
    "шестьдеся+т"_cp, "се+мьдесят"_cp, "во+семьдесят"_cp, "девяно+сто"_cp};
constexpr std::string_view kHundreds[] = {"сто+"_cp,       "две+сти"_cp,    "три+ста"_cp,
                                          "четы+реста"_cp, "пятьсо+т"_cp,   "шестьсо+т"_cp,
                                          "семьсо+т"_cp,   "восемьсо+т"_cp, "девятьсо+т"_cp};
constexpr std::string_view kFeminineOneAndTwo[] = {"одна+"_cp, "две+"_cp};

// The name of a group of three digits after 1, after 2 to 4, and after the other numbers.
struct Scale {
  std::string_view one, few, many;
  bool feminine = false;
};

constexpr Scale kScales[] = {
    {},
    {"ты+сяча"_cp, "ты+сячи"_cp, "ты+сяч"_cp, true},
    {"миллио+н"_cp, "миллио+на"_cp, "миллио+нов"_cp},
    {"миллиа+рд"_cp, "миллиа+рда"_cp, "миллиа+рдов"_cp},
    {"триллио+н"_cp, "триллио+на"_cp, "триллио+нов"_cp},
};
constexpr std::size_t kGroupDigits = 3;
constexpr std::size_t kMaxDigits = kGroupDigits * std::size(kScales);

// 21 in the thousands gives twenty, the feminine one and the singular name. For 11 to 14 rest
// stays whole, so they take the form for many, unlike 21 to 24.
void AppendGroup(std::vector<std::string>& words, int group, const Scale& scale) {
  if (group >= 100) words.emplace_back(kHundreds[group / 100 - 1]);
  int rest = group % 100;
  if (rest >= 20) {
    words.emplace_back(kTensFromTwenty[rest / 10 - 2]);
    rest %= 10;
  }
  if (rest > 0) {
    words.emplace_back(scale.feminine && rest <= 2 ? kFeminineOneAndTwo[rest - 1]
                                                   : kBelowTwenty[rest]);
  }
  // An empty group names no scale: 1000005 has no word for thousands.
  if (group > 0 && !scale.one.empty()) {
    words.emplace_back(rest == 1 ? scale.one : rest >= 2 && rest <= 4 ? scale.few : scale.many);
  }
}

}  // namespace

std::vector<std::string> CardinalWords(std::string_view digits) {
  std::vector<std::string> words;
  // Zeros in front do not count towards the limit of 15 digits.
  const bool too_long = base::TrimLeft(digits, "0").size() > kMaxDigits;
  for (; !digits.empty() && (too_long || digits.front() == '0'); digits.remove_prefix(1)) {
    // Expects digits only, as the character gives the index. "007" yields zero, zero and leaves
    // "7"; "0" leaves nothing.
    words.emplace_back(kBelowTwenty[digits.front() - '0']);
  }
  while (!digits.empty()) {
    const std::size_t scale = (digits.size() - 1) / kGroupDigits;
    // Only the first group can be shorter than three: 1234567 splits into 1, 234 and 567.
    const std::size_t length = digits.size() - scale * kGroupDigits;
    AppendGroup(words, base::ParseInt(digits.substr(0, length)).value(), kScales[scale]);
    digits.remove_prefix(length);
  }
  return words;
}

}  // namespace platform
