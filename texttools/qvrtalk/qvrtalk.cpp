/*
 * Carries out one replacement and announces its stages. TalkingReplacementMain tells the start,
 * and Run then checks the parameters, loads the table, opens both files and rewrites the text. Run
 * reports its end, good or bad, by the message it returns, which the caller tells before the
 * closing one. The exit code is 0 whichever message that was.
 */
#include "texttools/qvrtalk/qvrtalk.h"

#include "base/code_page.h"
#include "texttools/qvrtalk/announcer.h"
#include "texttools/rewriting/output_name.h"
#include "texttools/rewriting/rewriting.h"

namespace texttools {
namespace {

constexpr Message kStart = {.shown = "<<< ПРОГРАММА  ЗАМЕНЫ  >>>"_cp,
                            .spoken = "рабо+тает програ+мма заме+ны"_cp};
constexpr Message kNoSpeechProgram = {.shown = " Файл lumto16.exe не обнаружен!"_cp};
constexpr Message kNoParameters = {.shown = "Вы не указали имена исходных файлов!"_cp,
                                   .spoken = "вы не указали исходные файлы!"_cp};
constexpr Message kOneParameter = {.shown = "Вы не указали 2-ой параметр!"_cp,
                                   .spoken = "пара+метры ука+заны непра+вильно!"_cp};
constexpr Message kNoTable = {.shown = "Файл с таблицей замен не обнаружен!"_cp,
                              .spoken = "фа+йл заме+н не+ обнару+жен!"_cp};
// Has no shown form, so Tell leaves the screen as it is and only speaks or beeps.
constexpr Message kLargeTable = {.spoken = "ма+ло па+мяти."_cp};
constexpr Message kNoInput = {.shown = "Исходный файл не обнаружен!"_cp,
                              .spoken = "исхо+дный фа+йл не+ обнаружен!"_cp};
constexpr Message kNoOutput = {.shown = "Выходной файл не может быть создан!"_cp,
                               .spoken = "выходно+й фа+йл не+ мо+жет бы+ть со+здан!"_cp};
constexpr Message kLargeClassFile = {.spoken = "мало памяти."_cp};
constexpr Message kWriteFailed = {.shown = " Сбой при записи!"_cp,
                                  .spoken = "сбо+й при+ за+писи!"_cp};
constexpr Message kDone = {.shown = " ЗАМЕНА  ВЫПОЛНЕНА."_cp, .spoken = "заме+на вы+полнена."_cp};
constexpr Message kEnd = {.shown = "  КОНЕЦ  РАБОТЫ."_cp, .spoken = "коне+ц рабо+ты."_cp};

constexpr std::string_view kClassFile = "qvr.msk";
constexpr int kLinesPerBeep = 20;
// More lines than this, in the table and the class file together, earn a warning. All are used.
constexpr std::size_t kLinesWithoutWarning = 102'400 / 90;

// The reference stays valid after the call because it refers to one of the constants above.
const Message& MessageFor(RewriteResult result) {
  if (result == RewriteResult::kReadFailed) return kNoInput;
  return result == RewriteResult::kWriteFailed ? kWriteFailed : kDone;
}

// Without a class file that can be read, every class is empty.
ClassSource LoadClasses(platform::Files& files, Announcer& announcer, std::size_t table_lines) {
  const auto lines = LoadLineList(files, kClassFile).value_or(std::vector<std::string>());
  // An empty class file cannot cause a warning of its own. A table of 1200 lines with 5 class
  // lines causes two: one in Run for the 1200, and one here for the 1205.
  if (!lines.empty() && table_lines + lines.size() > kLinesWithoutWarning) {
    announcer.Tell(kLargeClassFile);
  }
  return ClassSource::FromClassMask(lines);
}

// Returns how it ended.
const Message& Run(platform::Files& files, platform::Sound& sound, Announcer& announcer,
                   const std::vector<std::string>& arguments) {
  if (arguments.size() < 2) return arguments.empty() ? kNoParameters : kOneParameter;
  const std::string& input = arguments[0];
  const std::string& table = arguments[1];

  // The table comes before the input, so if both are missing the message is about the table.
  const std::optional<std::vector<std::string>> rules = LoadLineList(files, table);
  if (!rules) return kNoTable;
  if (rules->size() > kLinesWithoutWarning) announcer.Tell(kLargeTable);
  const platform::OpenFile source = files.Open(input, platform::OpenMode::kRead);
  if (!source) return kNoInput;
  // Created only once the table and the input are open, so a mistyped name leaves an earlier
  // output untouched. An input "A.QVR" would be its own output; CreateOutput refuses it, and the
  // run ends with kNoOutput.
  const platform::OpenFile target =
      CreateOutput(files, OutputName(input, kRewrittenExtension), input, table);
  if (!target) return kNoOutput;

  // The class source is a temporary that is gone after this statement. That is enough, since
  // pattern rules copy the character sets they need.
  const RuleTable rule_table(*rules, LoadClasses(files, announcer, rules->size()));
  // Only a third parameter that is exactly "]" has an effect. The limit on empty lines stays
  // unset, so Rewrite keeps them all.
  const RewriteOptions options = {.trim_lines = arguments.size() > 2 && arguments[2] == "]",
                                  .lines_per_beep = kLinesPerBeep,
                                  .beep = kTalkingBeep};
  return MessageFor(Rewrite(**source, **target, rule_table, options, sound));
}

}  // namespace

int TalkingReplacementMain(const platform::Services& services) {
  Announcer announcer(services);
  // The two forms of the greeting are told apart from each other so that the notice about a
  // missing speech program appears before the first speech or beeps.
  announcer.Tell({.shown = kStart.shown});
  if (!announcer.HasVoice()) announcer.Tell(kNoSpeechProgram);
  announcer.Tell({.spoken = kStart.spoken});
  announcer.Tell(Run(services.files, services.sound, announcer, services.process.Arguments()));
  announcer.Tell(kEnd);
  return 0;
}

}  // namespace texttools
