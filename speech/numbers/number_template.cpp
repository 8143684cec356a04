/*
 * Splits a template into fields, reads the gender, prefix and options from its head, and applies
 * those options to a count. The cardinal and case code fetches the noun's parts by field number,
 * then hands a Count to WithOptions, which settles what is spoken, printed and returned. Ordinal
 * templates have no head, so their options come from a later field and go to TemplateOptions
 * directly.
 */
#include "speech/numbers/number_template.h"

#include <numeric>

#include "base/code_page.h"
#include "base/letters.h"
#include "base/text.h"
#include "base/text_lines.h"
#include "speech/numbers/decimal.h"

namespace speech {

using base::Contains;

TemplateOptions::TemplateOptions(std::string_view words)
    : silent(Contains(words, "мо"_cp)),
      print(Contains(words, "пи"_cp)),
      end_line(Contains(words, "на"_cp)),
      without_number(Contains(words, "слово"_cp)),
      without_noun(Contains(words, "число"_cp)),
      give_noun(Contains(words, "те"_cp) || Contains(words, "||")),
      give_ending(Contains(words, "ок"_cp)) {}

std::string TemplateOptions::Printed(std::string_view written) const {
  return std::string(print ? written : "").append(end_line ? base::kLineEnd : "");
}

NumberTemplate::NumberTemplate(std::string_view text)
    : fields_(base::Split(base::ReplaceAll(text, "-", "\\"), '\\')) {}

std::string NumberTemplate::Field(std::size_t number) const {
  return number < fields_.size() ? fields_[number] : std::string();
}

std::string_view NumberTemplate::Head() const {
  const std::string_view first = fields_.front();
  // Cutting at "/" keeps the prefix out of the option search: in "м/на " the "на" is a word to
  // speak, not the end of a line.
  return first.substr(0, first.find('/'));
}

std::string NumberTemplate::Prefix() const {
  const std::string& first = fields_.front();
  return Head().size() < first.size() ? first.substr(Head().size() + 1) : std::string();
}

bool NumberTemplate::IsFeminine() const { return base::LowerText(Head()).starts_with("ж"_cp); }
bool NumberTemplate::IsNeuter() const { return base::LowerText(Head()).starts_with("с"_cp); }

Wording WithOptions(const Count& count, const TemplateOptions& options) {
  std::vector<std::string> phrases =
      options.without_number ? std::vector<std::string>(1) : count.number;
  if (!options.without_noun) phrases.back() += ' ' + count.noun + ' ';
  // Joined before a silent template clears the phrases, so that the caller still gets the words.
  const std::string whole = std::accumulate(phrases.begin(), phrases.end(), std::string());
  if (options.silent) phrases.clear();

  const std::string figure = (count.value < 0 ? "-" : "") + FixedDigits(count.value, kDecimals);
  return {.phrases = std::move(phrases),
          .printed = options.Printed(count.prefix + ' ' + figure + ' ' + count.noun),
          .NumberWords = options.give_noun ? count.noun : whole};
}

}  // namespace speech
