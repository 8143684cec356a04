/*
 * Asks for file names in an input field with a history and turns the answer into paths. The name
 * questions each set up a HistoryLine and pass Ask a resolver, which maps the typed text to a
 * FileChoice: paths end the loop, a cancelled choice gives up, and an empty one puts the question
 * again. Masks go to the one FileDialog held here, so its directory carries over from question to
 * question. AskWriteMode stands apart and puts its question with buttons.
 */
#include "viewer/dialogs/file_questions.h"

#include "base/dos_path.h"
#include "base/text.h"
#include "viewer/stored/file_access.h"
#include "viewer/text/strings.h"
#include "viewer/ui/boxes.h"

namespace viewer {
namespace {

constexpr Rect kFrame{21, 11, 60, 13};
constexpr std::size_t kExistsBoxWidth = 54;

}  // namespace

std::vector<std::string> FileQuestions::AskFilesToOpen() {
  HistoryLine line = NameLine(Question::kFileToOpen);
  const auto paths = Ask(line, HelpTopic::kFileName, [&](const std::string& typed) -> FileChoice {
    if (base::HasWildcards(typed) || files_.IsFile(typed)) return Resolve(typed);
    ShowError(kit_, Error::kFileNotFound);
    line.Revert();
    return {};
  });
  // Remembers the answer as typed, a mask included, where AskOne remembers the path it led to.
  if (!paths.empty()) line.Remember(line.Text());
  return paths;
}

std::optional<std::string> FileQuestions::AskFileName(Question question, HelpTopic help,
                                                      std::string_view last_answer) {
  HistoryLine line = NameLine(question);
  line.StartWithUnlessHistory(last_answer);
  return AskOne(line, help, [&](const std::string& typed) { return Resolve(typed); });
}

std::optional<std::string> FileQuestions::AskSettingFile(Question question, HelpTopic help,
                                                         std::string_view present) {
  HistoryLine line = NameLine(question);
  line.StartWith(present);
  return AskOne(line, help, [&](const std::string& typed) -> FileChoice {
    const FileChoice choice = Resolve(typed);
    // A cancelled or empty choice has no front() to look at. A blank answer resolves to one blank
    // path, which Ask accepts as an answer.
    if (IsBlank(typed) || choice.paths.empty()) return choice;
    const std::string& path = choice.paths.front();
    const bool exists = files_.IsFile(path);
    if (exists && !base::Failed(ReadingError(files_, path))) return choice;
    kit_.sounds.Play(Signal::kBadInput);
    kit_.voice.Say(exists ? kNoAccessWords : "Фа+йл не+ на+йден."_cp);
    line.Revert();
    return {};
  });
}

std::optional<std::string> FileQuestions::AskBookmarkFile(Question question,
                                                          std::string_view suggestion) {
  HistoryLine line = NameLine(question);
  line.StartWithUnlessHistory(suggestion);
  return AskOne(line, HelpTopic::kFileName, [&](const std::string& typed) -> FileChoice {
    if (!base::HasWildcards(typed)) return Resolve(typed);
    const std::string directory(base::DirectoryOf(typed));
    return {.paths = Resolve(directory.empty() ? ".\\" + typed : directory + "*.*").paths};
  });
}

std::optional<WriteMode> FileQuestions::AskWriteMode(std::string_view path) {
  if (!files_.IsFile(path)) return WriteMode::kCreate;
  const std::string question = "Файл  "_cp + base::FileNameOf(path) + "  уже существует"_cp;
  // A question of 40 characters is padded on the left to 47 and then on the right to 54, seven
  // blanks each side.
  const std::string centred = base::PadRight(
      base::PadLeft(question, (kExistsBoxWidth + question.size()) / 2), kExistsBoxWidth);
  const auto button =
      ButtonBar(kit_, centred, {" Перезаписать "_cp, " Добавить "_cp, " Отмена "_cp});
  if (button == 0) return WriteMode::kOverwrite;
  if (button == 1) return WriteMode::kAppend;
  // Reached by the third button and by any other result that is not 0 or 1.
  kit_.SayCancelled();
  return std::nullopt;
}

HistoryLine FileQuestions::NameLine(Question question) {
  return {kit_, files_, question,
          Field{{kFrame.x1 + 1, kFrame.y1 + 1}, kFrame.InnerWidth(), kMaxFileNameLength}};
}

std::vector<std::string> FileQuestions::Ask(HistoryLine& line, HelpTopic help,
                                            const Resolver& resolve) {
  kit_.display.DrawBox(kFrame);
  kit_.display.WriteAt({31, kFrame.y1}, " Введите имя файла "_cp, kit_.display.Colours().Title);
  kit_.voice.Say("и+мя фа+йла."_cp);
  while (line.Run({help}) == Key::kEnter) {
    const FileChoice choice = resolve(line.Text());
    if (choice.cancelled) break;
    if (!choice.paths.empty()) return choice.paths;
  }
  kit_.SayCancelled();
  return {};
}

std::optional<std::string> FileQuestions::AskOne(HistoryLine& line, HelpTopic help,
                                                 const Resolver& resolve) {
  const std::vector<std::string> paths = Ask(line, help, resolve);
  if (paths.empty()) return std::nullopt;
  // Several files may have been marked in the dialog; the first is taken.
  line.Remember(paths.front());
  return paths.front();
}

FileChoice FileQuestions::Resolve(const std::string& typed) {
  return base::HasWildcards(typed) ? dialog_.ChooseFile(typed) : FileChoice{.paths = {typed}};
}

}  // namespace viewer
