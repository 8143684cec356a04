#include "speech/numbers.h"

#include "base/code_page.h"
#include "speech/numbers/cardinals.h"
#include "speech/numbers/decimal.h"
#include "speech/numbers/genitives.h"
#include "speech/numbers/number_template.h"
#include "speech/numbers/ordinals.h"

namespace speech {
namespace {

void SayCardinal(Engine& engine, double value, std::string_view form, CountCase count_case) {
  for (const std::string& phrase : CardinalPhrases(value, form, count_case)) {
    engine.SayMessage(phrase);
  }
}

}  // namespace

void SayCount(Engine& engine, double value, std::string_view count_template) {
  SayCardinal(engine, value, count_template, CountCase::kNominative);
}

void SayCountAccusative(Engine& engine, double value, std::string_view count_template) {
  SayCardinal(engine, value, count_template, CountCase::kAccusative);
}

std::string SayCountGenitive(Engine& engine, double value, std::string_view genitive_template) {
  const std::string words = GenitiveWords(value, genitive_template);
  if (!NumberTemplate(genitive_template).IsSilent()) engine.SayMessage(words);
  return words;
}

void SayOrdinal(Engine& engine, std::int32_t value, std::string_view ordinal_template) {
  if (const auto phrase = OrdinalPhrase(value, ordinal_template)) engine.SayMessage(*phrase);
}

void SayNumber(Engine& engine, double value) {
  if (value == 0) return engine.SayMessage("ноль"_cp);
  engine.SayMessage((value < 0 ? "ми+нус "_cp : ""_cp) + Decimal(value).Written());
}

}  // namespace speech
