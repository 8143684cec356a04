#include "filemanager/commands/item_commands.h"

#include <algorithm>

#include "base/dos_path.h"
#include "filemanager/batch/action_batches.h"
#include "filemanager/commands/exact_paths.h"
#include "filemanager/commands/present_marks.h"
#include "filemanager/dialogs/input_dialog.h"
#include "filemanager/dialogs/questions.h"
#include "filemanager/lists/signals.h"
#include "speech/numbers.h"

namespace filemanager {
namespace {

using platform::DosError;

constexpr auto kFieldLine = " :                          "_cp;

// The batch's MOVE would carry a directory off to wherever such a name leads, and say nothing of
// it, so a directory is renamed only where it stands.
bool LeadsElsewhere(std::string_view name) {
  return name.find_first_of("\\/:") != name.npos || name.find_first_not_of('.') == name.npos;
}

}  // namespace

Outcome ItemCommands::MakeDirectory() {
  const InputAnswer answer = InputDialog(console_,
                                         {.title = " Какой подкаталог создать?   "_cp,
                                          .prompt = "Введите имя нового подкаталога.      "_cp,
                                          .field_line = kFieldLine,
                                          .first_column = 20,
                                          .last_column = 23},
                                         state_.NewDirHistory);
  if (!answer.Accepted()) return Stay{};
  if (Failed(files_.MakeDirectory(answer.text))) {
    console_.voice.SayMessage("Невозмо+жно созда+ть подкатало+г "_cp + answer.text);
    return Stay{};
  }
  console_.voice.SayMessage("со+здан подкатало+г "_cp + answer.text);
  state_.DirName = ShownName(answer.text) + '\\';
  state_.StateCode = kAnnounceName;
  return ReadAgain{};
}

Outcome ItemCommands::Rename() {
  if (!state_.DirsActive) return RenameFile();
  const auto name = panels_.Subdirectory();
  return name ? RenameDirectory(*name) : RefuseLine();
}

Outcome ItemCommands::RenameDirectory(const std::string& name) {
  const std::string new_name = AskNewName(" Введите новое имя подкаталога "_cp + name + " ");
  if (new_name.empty()) return Stay{};
  if (!base::IsWholeName(new_name)) {
    console_.voice.SayMessage(kBadPathWords);
    return Stay{};
  }
  if (LeadsElsewhere(new_name)) {
    console_.voice.SayMessage("Невозмо+жно переименова+ть подкатало+г "_cp + name +
                              ". Укажи+те имя без пути+."_cp);
    return Stay{};
  }
  // A name that is taken makes the batch fail, and the cursor then stays where it is. The next
  // start finds the directory under the name that it shows as; after any other failure, under
  // neither name, on its old line.
  if (!files_.Find(new_name)) state_.DirName = new_name + '\\';
  return RenameDirectoryBatch(name, new_name, CurrentPlaces(files_));
}

Outcome ItemCommands::RenameFile() {
  const std::string new_name = AskNewName(" Введите новое имя файла "_cp + state_.FileName + " ");
  if (new_name.empty()) return Stay{};
  // On the mask line the text may be a subdirectory's name. As in DOS, a file may be renamed into
  // another directory, but not onto another drive.
  const bool same_drive =
      base::DriveOf(files_.FullPath(new_name)) == base::DriveOf(files_.FullPath(state_.FileName));
  if (!files_.IsFile(state_.FileName) || !same_drive ||
      Failed(files_.Rename(state_.FileName, new_name))) {
    console_.voice.SayMessage("Невозмо+жно Переименова+ть файл "_cp + state_.FileName);
    return Stay{};
  }
  state_.FileName = ShownName(new_name).substr(0, kMaxFileNameLength);
  state_.StateCode = kAnnounceName;
  return ReadAgain{};
}

std::string ItemCommands::AskNewName(std::string prompt) {
  const InputQuestion question{.title = " Как переименовать? "_cp,
                               .prompt = std::move(prompt),
                               .field_line = kFieldLine,
                               .last_column = 33};
  return InputDialog(console_, question, state_.RenameHistory).text;
}

std::string ItemCommands::ShownName(const std::string& name) {
  const auto entry = files_.Find(name);
  return entry && base::DirectoryOf(name).empty() ? entry->name : name;
}

Outcome ItemCommands::Delete() {
  if (!state_.DirsActive) return DeleteFile();
  const auto name = panels_.Subdirectory();
  return name ? DeleteDirectory(*name) : RefuseLine();
}

Outcome ItemCommands::DeleteDirectory(const std::string& name) {
  const auto confirm = [this] {
    return ConfirmDeletion(" Подтвердите удаление подкаталога "_cp + state_.DirName,
                           "подкаталог "_cp + state_.DirName);
  };
  if (!confirm()) return Stay{};
  const DosError error = files_.RemoveDirectory(name);
  if (!Failed(error)) return Deleted();
  if (error != DosError::kAccessDenied) {
    console_.voice.SayMessage("Удали+ть катало+г "_cp + state_.DirName + " невозможно."_cp);
    return Stay{};
  }
  console_.voice.SayMessage("Катало+г не пуст!"_cp);
  if (!confirm()) return Stay{};
  return DeleteTreeBatch(name);
}

Outcome ItemCommands::DeleteFile() {
  const std::string& name = state_.FileName;
  if (!ConfirmDeletion(" Подтвердите удаление файла "_cp + name, "файл "_cp + name)) return Stay{};
  const DosError error = EraseFile(name);
  if (!Failed(error)) return Deleted();
  console_.voice.SayMessage("Файл "_cp + name + "удали+ть невозмо+жно. оши+бка  "_cp);
  SayNumber(console_.voice, static_cast<int>(error));
  return Stay{};
}

bool ItemCommands::ConfirmDeletion(std::string_view title, std::string_view item) {
  return YesNoDialog(console_, {.title = std::string(title),
                                .prompt = "Вы уверены,что хотите удалить"_cp,
                                .answer_line = std::string(item) + "? "});
}

Outcome ItemCommands::Deleted() {
  console_.voice.SayMessage("Есть"_cp);
  return ReadAgain{};
}

Outcome ItemCommands::RefuseLine() {
  console_.voice.PlayTone(kNoItemTone);
  console_.voice.SayMessage(kEdgeWord);
  return Stay{};
}

// Only what opens as one file is deleted, never a pattern or a directory. A link that leads nowhere
// does not open, but it shows as a file and must be able to go.
DosError ItemCommands::EraseFile(std::string_view path) {
  const DosError error = files_.Open(path, platform::OpenMode::kRead).Error();
  return Failed(error) && error != DosError::kFileNotFound ? error : files_.Delete(path);
}

Outcome ItemCommands::DeleteMarked() {
  const std::vector<std::string> marks = marks_.Paths();
  ExactPaths exact(files_, marks);
  const std::vector<std::string> present = PresentMarks(console_, exact, marks);
  if (present.empty()) return Stay{};
  if (!ConfirmDeletionOfMarked(present)) {
    console_.voice.SayMessage(" и нена+до!"_cp);
    return Stay{};
  }
  // What is gone already counts as deleted. The marks of trees stay until their batch has run, so
  // that those that it does not reach can be marked again.
  for (const std::string& mark : marks) {
    if (exact.IsGone(mark)) marks_.RemoveMark(mark);
  }
  std::vector<std::string> trees;
  int deleted = 0;
  int failed = 0;
  for (const std::string& mark : present) {
    if (IsDirectoryMark(mark)) {
      trees.push_back(mark);
    } else if (Failed(EraseFile(exact.Of(mark)))) {
      ++failed;
    } else {
      marks_.RemoveMark(mark);
      ++deleted;
    }
  }
  if (failed > 0) SayCount(console_.voice, failed, R"(м \фа+йл\\а\ов\ удали+ть не удало+сь.)"_cp);
  if (!trees.empty()) return DeleteMarkedTreesBatch(trees);
  if (deleted > 0) console_.voice.SayMessage("Гото+во!"_cp);
  return ReadAgain{};
}

bool ItemCommands::ConfirmDeletionOfMarked(const std::vector<std::string>& marks) {
  speech::Engine& voice = console_.voice;
  const int directories = static_cast<int>(std::ranges::count_if(marks, IsDirectoryMark));
  const int files = static_cast<int>(marks.size()) - directories;
  std::string text = "Подтвердите удаление "_cp;
  if (files > 0) text += SayCountGenitive(voice, files, R"(м молчи \фа+йл\а\ов)"_cp);
  if (files > 0 && directories > 0) text += " и "_cp;
  if (directories > 0) {
    text += SayCountGenitive(voice, directories, R"(м молчи \подкатало+г\а\ов)"_cp);
  }
  voice.SayMessage(text);
  return YesNoDialog(console_, {.prompt = "Подтвердите,что Вы хотите удалить "_cp,
                                .answer_line = "все помеченые файлы и подкаталоги.  "_cp});
}

}  // namespace filemanager
