/*
 * Speaks a number and, when a screen is passed, can print it too. The cardinal, case and ordinal
 * calls first build a Wording, which Deliver carries out before handing the words back. The
 * shorter calls fix the case or the ending table and pass no screen, so their templates cannot
 * print. A bare number needs no template and goes straight to the engine.
 */
#include "speech/numbers.h"

#include "base/code_page.h"
#include "speech/numbers/decimal.h"
#include "speech/numbers/ordinals.h"

namespace speech {
namespace {

// A null screen skips the printing alone; a silent wording has an empty phrase list, so the loop
// does nothing.
std::string Deliver(Engine& engine, const Wording& wording, platform::Screen* screen) {
  if (screen) screen->Teletype(wording.printed);
  for (const std::string& phrase : wording.phrases) engine.SayMessage(phrase);
  return wording.NumberWords;
}

}  // namespace

std::string SayCardinal(Engine& engine, double value, std::string_view count_template,
                        CountCase count_case, platform::Screen* screen) {
  return Deliver(engine, CardinalWording(value, count_template, count_case), screen);
}

void SayCount(Engine& engine, double value, std::string_view count_template) {
  SayCardinal(engine, value, count_template, CountCase::kNominative);
}

void SayCountAccusative(Engine& engine, double value, std::string_view count_template) {
  SayCardinal(engine, value, count_template, CountCase::kAccusative);
}

std::string NumberInCase(Engine& engine, double value, std::string_view case_template,
                         const CaseTable& endings, platform::Screen* screen) {
  return Deliver(engine, CaseWording(value, case_template, endings), screen);
}

std::string SayCountGenitive(Engine& engine, double value, std::string_view case_template) {
  return NumberInCase(engine, value, case_template, GenitiveEndings);
}

std::string SayOrdinal(Engine& engine, std::int32_t value, std::string_view ordinal_template,
                       platform::Screen* screen) {
  return Deliver(engine, OrdinalWording(value, ordinal_template), screen);
}

void SayNumber(Engine& engine, double value) {
  if (value == 0) return engine.SayMessage("ноль"_cp);
  // Written() drops the sign, so the minus is added as a word: -2.5 is sent as "ми+нус 2.5".
  engine.SayMessage((value < 0 ? "ми+нус "_cp : ""_cp) + Decimal(value).Written());
}

}  // namespace speech
