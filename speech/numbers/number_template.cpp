#include "speech/numbers/number_template.h"

#include "base/code_page.h"
#include "base/letters.h"
#include "base/text.h"

namespace speech {

NumberTemplate::NumberTemplate(std::string_view text)
    : fields_(base::Split(base::ReplaceAll(text, "-", "\\"), '\\')) {}

std::string NumberTemplate::Field(std::size_t number) const {
  return number < fields_.size() ? fields_[number] : std::string();
}

std::string_view NumberTemplate::Head() const {
  const std::string_view first = fields_.front();
  return first.substr(0, first.find('/'));
}

std::string NumberTemplate::Prefix() const {
  const std::string& first = fields_.front();
  return Head().size() < first.size() ? first.substr(Head().size() + 1) : std::string();
}

bool NumberTemplate::IsFeminine() const { return base::LowerText(Head()).starts_with("ж"_cp); }
bool NumberTemplate::IsNeuter() const { return base::LowerText(Head()).starts_with("с"_cp); }
bool NumberTemplate::IsSilent() const { return AsksForSilence(Head()); }
bool NumberTemplate::WantsNumber() const { return !base::Contains(Head(), "слово"_cp); }

std::string NumberTemplate::Phrase(std::string_view number, std::string_view noun) const {
  std::string phrase(WantsNumber() ? number : "");
  if (!base::Contains(Head(), "число"_cp)) phrase += " "_cp + noun + ' ';
  return phrase;
}

bool AsksForSilence(std::string_view options) { return base::Contains(options, "мо"_cp); }

}  // namespace speech
