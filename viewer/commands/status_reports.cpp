/*
 * Answers one question per method by reading the window, the slots, the clock, the memory gauge or
 * the settings and passing words to the voice. Counted and ordinal answers hand over a number with
 * a word pattern, written as a raw string because its backslashes belong to it. The answers about
 * a field first ask the window for its table and stay silent when there is none.
 */
#include "viewer/commands/status_reports.h"

#include "viewer/sound/phrases.h"
#include "viewer/text/numbers.h"

namespace viewer {

void StatusReports::SayLine(DocWindow& window) { SayLineNumber(voice_, window.CurrentLine); }

void StatusReports::SayColumn(DocWindow& window) {
  voice_.SayOrdinal(window.Column, R"(\ая\ пози+ция.  )"_cp);
}

void StatusReports::SayPercent(DocWindow& window) {
  voice_.SayCount(Percent(window.CurrentLine, window.LineCount()), R"(м \проце+нт\\а\ов\.)"_cp);
}

void StatusReports::SayLineCount(DocWindow& window) {
  voice_.SayCount(window.LineCount(), R"(ж /Всего+ \строк\а+\и+\\.)"_cp);
}

void StatusReports::SayFieldNumber(DocWindow& window) {
  if (const DbfTable* table = window.Table()) voice_.Say(std::to_string(table->FieldNumber()));
}

void StatusReports::SayFieldName(DocWindow& window) {
  if (const DbfTable* table = window.Table())
    voice_.Say("назва+ние по+ля: "_cp + table->Field().name);
}

void StatusReports::SayFieldType(DocWindow& window) {
  if (const DbfTable* table = window.Table())
    voice_.Say("ти+п по+ля: "_cp + table->Field().TypeName());
}

void StatusReports::SayFieldWidth(DocWindow& window) {
  if (const DbfTable* table = window.Table()) {
    voice_.Say("разме+р по+ля: "_cp + std::to_string(table->Field().width));
  }
}

void StatusReports::SayWindow() { SayWindowNumber(voice_, slots_.CurrentNumber()); }

void StatusReports::SayCurrentCodePage() { SayCodePage(voice_, settings_.Code); }

void StatusReports::SayFreeMemory() {
  // Indexed by the value of InvokedMemory, so the order here must follow that enumeration.
  constexpr std::string_view kKinds[] = {"ве+рхней"_cp, "ни+жней"_cp, "ди+сковой"_cp};
  // Four calls make up one sentence: the opening word, the size, the kind and the closing noun.
  voice_.Say("свабо+дно "_cp);
  voice_.SaySize(memory_.FreeSpace());
  voice_.Say(kKinds[static_cast<int>(settings_.InvokedMemory)]);
  voice_.Say("па+мяти."_cp);
}

void StatusReports::SayVersion() { voice_.Say("ве+рсия 2.32"_cp); }

void StatusReports::SayTime() {
  // Read once, so that hour and minute belong together. Two readings around 9:59 could give 9 and
  // 0.
  const platform::DateTime now = clock_.LocalTime();
  voice_.Say(" Сейча+с "_cp);
  voice_.SayCount(now.hour, R"(м \час\\а+\о+в)"_cp);
  // At 14:00 the hour is followed by this word instead of a count of zero minutes.
  if (now.minute == 0) return voice_.Say("Ро+вно"_cp);
  voice_.SayCount(now.minute, R"(ж \мину+т\а\ы\\.)"_cp);
}

void StatusReports::SayDate() { voice_.SayToday(clock_.LocalTime()); }

}  // namespace viewer
