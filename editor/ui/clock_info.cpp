/*
 * Speaks the date, the time and the room left, each as short phrases that go through SayPhrases.
 */
#include "editor/ui/clock_info.h"

#include <initializer_list>
#include <string>

#include "base/code_page.h"

namespace editor {
namespace {

using std::to_string;

// Indexed by the weekday as it stands, with 0 for Sunday.
constexpr base::Literal kWeekdays[] = {"Воскресенье"_cp, "Понедельник"_cp, "Вторник"_cp, "среда"_cp,
                                       "Четверг"_cp,     "Пятница"_cp,     "Суббота"_cp};
// In the genitive, to follow the day number. Month 1 is at index 0.
constexpr base::Literal kMonths[] = {"Января"_cp,   "Февраля"_cp, "Марта"_cp,  "Апреля"_cp,
                                     "Мая"_cp,      "Июня"_cp,    "Июля"_cp,   "Августа"_cp,
                                     "Сентября"_cp, "Октября"_cp, "Ноября"_cp, "Декабря"_cp};

// The two guards need names: they must live until the last phrase has been passed on.
void SayPhrases(Speech& speech, std::initializer_list<std::string> phrases) {
  const auto no_blanks = speech.WithoutBlanks();
  const auto no_rules = speech.WithoutRules();
  for (const std::string& phrase : phrases) speech.SayMessage(phrase);
}

}  // namespace

void SayDate(Speech& speech, const platform::DateTime& now) {
  // Years before 2000 lose their century: 1995 is spoken as 95, but 2003 in full.
  SayPhrases(speech,
             {"Севодня"_cp, kWeekdays[now.weekday], to_string(now.day) + kMonths[now.month - 1],
              to_string(now.year < 2000 ? now.year - 1900 : now.year) + " года."_cp});
}

void SayTime(Speech& speech, const platform::DateTime& now) {
  SayPhrases(speech, {" Сейчас "_cp, to_string(now.hour) + " часов"_cp,
                      to_string(now.minute) + " минут"_cp});
}

void SayRoom(Speech& speech, const LineStore& text, std::int64_t free_bytes) {
  SayPhrases(speech,
             {"Резерв текста "_cp + to_string(text.Limits().lines - text.Count()) + " строк"_cp,
              to_string(text.OpenLineRoom()) + " знаков"_cp});
  speech.Pause(500ms);
  // Whole kilobytes, rounded down: 2047 bytes count as 1.
  SayPhrases(speech,
             {"Вне редактора свободно "_cp + to_string(free_bytes / 1024) + " Килобайт"_cp});
}

}  // namespace editor
