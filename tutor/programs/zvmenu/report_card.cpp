/*
 * Pairs the menu lines with a pupil's stored scores and lays them out as a printable report card.
 * ReviewResults comes first, because ReportCard only prints the lines it is given and takes
 * nothing but the name from the record.
 */
#include "tutor/programs/zvmenu/report_card.h"

#include "base/text_lines.h"
#include "tutor/engine/text/numbers.h"
#include "tutor/programs/zvmenu/menu_lines.h"

namespace tutor::zvmenu {
namespace {

constexpr int kFirstSectionLine = 3;
constexpr int kLongestPlausibleSeconds = 3000;

std::string ResultText(Score score, Profile profile) {
  if (score.seconds == kNone) return Phrase{" Не пройден."_cp, " Не пройдений."_cp}.In(profile);
  return ' ' + DurationShort(score.seconds, profile) +
         Phrase{". Ошибок: "_cp, ". Помилок: "_cp}.In(profile) +
         std::to_string(static_cast<std::int16_t>(score.errors)) + '.';
}

}  // namespace

std::vector<ResultLine> ReviewResults(PupilRecord& pupil) {
  std::vector<ResultLine> results;
  for (int number = kFirstSectionLine; number < kMenuLineCount; ++number) {
    const MenuLine& line = MenuLineAt(number);
    ResultLine& result = results.emplace_back(ResultLine{number, std::string(line.text)});
    // A heading keeps its bare caption and is not marked as not passed.
    if (line.slot == 0) continue;
    Score& score = pupil.Result(line.kind, line.slot);
    // The score is a reference, so an implausible one is reset in the caller's record too, not
    // just on the card. 3000 seconds still count, 3001 do not.
    if (score.seconds < kNone || score.seconds > kLongestPlausibleSeconds) score = {};
    result.text +=
        ResultText(score, IsUkrainianLine(number) ? Profile::kUkrainian : Profile::kRussian);
    result.not_passed = score.seconds == kNone;
  }
  return results;
}

std::string ReportCardName(const PupilRecord& pupil) {
  // Pupil 7 gets "tab.07".
  return "tab." + base::PadLeft(std::to_string(pupil.RegistrationNumber), 2, '0');
}

std::string ReportCard(const PupilRecord& pupil, const std::vector<ResultLine>& results) {
  std::vector<std::string> lines = {
      std::string(24, ' ') + "ТАБЕЛЬ"_cp,
      " ",
      "ИМЯ  УЧЕНИКА: "_cp + pupil.PupilName + '.',
      " ",
      "РАЗДЕЛЫ  И  ДИКТАНТЫ,  ВРЕМЯ  ВЫПОЛНЕНИЯ  и КОЛИЧЕСТВО  ОШИБОК"_cp,
      " ",
  };
  for (const ResultLine& result : results) lines.push_back(result.text);
  lines.push_back(" ");
  lines.push_back(std::string(40, ' ') + "Выдан Инструктором Тапсом"_cp);
  return base::JoinLines(lines);
}

}  // namespace tutor::zvmenu
