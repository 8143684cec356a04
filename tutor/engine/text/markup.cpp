/*
 * Turns marked-up text into what one pupil sees and hears. Pronoun codes in braces are replaced
 * first, then word forms in brackets, both through the same scanner, which hands the inside of
 * each pair to a callback. Splitting into lines is a separate step for the caller and knows only
 * the bar and the width of the profile.
 */
#include "tutor/engine/text/markup.h"

#include <utility>

#include "base/text.h"

namespace tutor {
namespace {

// A code is known by its first letter, or after "ч" by its third.
struct Pronoun {
  std::string_view code;
  Phrase informal;
  Phrase formal;
};

constexpr Pronoun kWholeCodes[] = {
    {"чьём"_cp, {"Твоём"_cp}, {"Вашем"_cp}},
    {"чьим"_cp, {"Твоим"_cp}, {"Вашим"_cp}},
};

constexpr Pronoun kPersonal[] = {
    {"и"_cp, {"Ты"_cp, "Ти"_cp}, {"Вы"_cp, "Ви"_cp}},
    {"р"_cp, {"Тебя"_cp, "Тебе"_cp}, {"Вас"_cp}},
    {"д"_cp, {"Тебе"_cp, "Тобі"_cp}, {"Вам"_cp}},
    {"в"_cp, {"Тебя"_cp, "Тебе"_cp}, {"Вас"_cp}},
    {"п"_cp, {"Тебе"_cp}, {"Вас"_cp}},
    {"т"_cp, {"Тобой"_cp, "Тобою"_cp}, {"Вами"_cp}},
};

constexpr Pronoun kPossessive[] = {
    {"й"_cp, {"Твой"_cp, "Твій"_cp}, {"Ваш"_cp}},
    {"я"_cp, {"Твоя"_cp}, {"Ваша"_cp}},
    {"ё"_cp, {"Твоё"_cp, "Твоє"_cp}, {"Ваше"_cp}},
    {"и"_cp, {"Твои"_cp, "Твої"_cp}, {"Ваши"_cp, "Ваші"_cp}},
    {"х"_cp, {"Твоих"_cp, "Твоїх"_cp}, {"Ваших"_cp, "Вашіх"_cp}},
    {"м"_cp, {"Твоём"_cp, "Твоєму"_cp}, {"Вашем"_cp, "Вашему"_cp}},
};

const Pronoun* FindPronoun(std::string_view code) {
  const auto find = [](const auto& table, std::string_view wanted) -> const Pronoun* {
    for (const Pronoun& pronoun : table) {
      if (pronoun.code == wanted) return &pronoun;
    }
    return nullptr;
  };
  // Whole codes go first: by its third letter "чьём" would be taken for "ё" and become "Твоё".
  if (const Pronoun* whole = find(kWholeCodes, code)) return whole;
  // The length check keeps the third letter in range. An empty or unlisted code matches nothing,
  // and the caller then shows it without its braces.
  if (code.size() >= 3 && code[0] == U'ч'_cp) return find(kPossessive, code.substr(2, 1));
  return find(kPersonal, code.substr(0, 1));
}

std::string_view AddressPronoun(std::string_view code, Address address, Profile profile) {
  const Pronoun* pronoun = FindPronoun(code);
  if (!pronoun) return code;
  return (address.informal ? pronoun->informal : pronoun->formal).In(profile);
}

// What stands before and after the first `mark`; without one, all is before.
std::pair<std::string_view, std::string_view> CutAt(std::string_view text, char mark) {
  const std::size_t at = text.find(mark);
  if (at == text.npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + 1)};
}

// For "нажал/и.,а" the stem is "нажал", the formal ending "и", the male one empty and the female
// one "а": "нажали", "нажал", "нажала".
std::string AddressForm(std::string_view form, Address address) {
  const auto [stem, endings] = CutAt(form, '/');
  const auto [formal, by_sex] = CutAt(endings, '.');
  const auto [male, female] = CutAt(by_sex, ',');
  std::string word(stem);
  if (!address.informal && formal != "~") return word.append(formal);
  // Without a comma the cut leaves the female ending empty, so the male one serves both.
  return word.append(address.male || !base::Contains(by_sex, ',') ? male : female);
}

template <typename Expand>
std::string ExpandBetween(std::string_view text, char opening, char closing, Expand expand) {
  std::string result;
  for (;;) {
    const std::size_t start = text.find(opening);
    // When there is no opening mark, start is npos and this search fails too, so one test covers
    // both cases.
    const std::size_t end = text.find(closing, start);
    if (end == text.npos) return result.append(text);
    result.append(text.substr(0, start)).append(expand(text.substr(start + 1, end - start - 1)));
    text.remove_prefix(end + 1);
  }
}

bool IsLineBreak(std::string_view text, std::size_t at) {
  const bool names_the_key =
      text.substr(at + 1).starts_with('>') && (at == 0 || text[at - 1] == '<');
  return text[at] == '|' && !names_the_key;
}

}  // namespace

std::string ExpandAddressMarkup(std::string_view text, Address address, Profile profile) {
  const auto pronoun = [&](std::string_view code) {
    return AddressPronoun(code, address, profile);
  };
  const auto form = [&](std::string_view inside) { return AddressForm(inside, address); };
  // The inner result is a temporary that lives until the outer call has returned its own string.
  return ExpandBetween(ExpandBetween(text, '{', '}', pronoun), '[', ']', form);
}

std::vector<std::string> SplitTextLines(std::string_view text, Profile profile) {
  // There is at least one line, even for an empty text.
  std::vector<std::string> lines(1);
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (IsLineBreak(text, at)) {
      lines.emplace_back();
    } else if (lines.back().size() < LineWidth(profile)) {
      lines.back() += text[at];
    }
  }
  return lines;
}

}  // namespace tutor
