#include "filemanager/commands/launcher.h"

#include <tuple>

#include "base/dos_path.h"
#include "filemanager/batch/action_batches.h"
#include "filemanager/dialogs/input_dialog.h"
#include "filemanager/state/program_files.h"

namespace filemanager {
namespace {

constexpr auto kFieldLine = "    :                            "_cp;

}  // namespace

Outcome Launcher::RunCapturedCommand() {
  const std::string command = AskCommand();
  if (command.empty()) return Stay{};
  DeleteOutput();
  return CapturedCommandBatch(command);
}

Outcome Launcher::RunCommand() {
  const std::string command = AskCommand();
  if (command.empty()) return Stay{};
  // The last output is out of date; the command can run even if it stays.
  std::ignore = files_.Save(InProgramDir(kOutputFile), "");
  return CommandBatch(command);
}

Outcome Launcher::ViewOutput() { return ViewOutputBatch(CurrentPlaces(files_)); }

Outcome Launcher::RunUserBatch(int number) {
  DeleteOutput();
  return UserBatch(number, state_.FileName, CurrentPlaces(files_));
}

Outcome Launcher::EditFile() {
  return EditBatch(panels_.FilesPanel().CursorText(), CurrentPlaces(files_));
}

Outcome Launcher::EditNamedFile() {
  const InputQuestion question{.title = "Какой файл? "_cp,
                               .prompt = "  Введите имя редактируемого файла."_cp,
                               .field_line = kFieldLine};
  const std::string name = InputDialog(console_, question, state_.EditHistory).text;
  if (name.empty()) return Stay{};
  // Only its first part would reach the editor, which would open a file of that name.
  if (!base::IsWholeName(name)) {
    console_.voice.SayMessage(kBadPathWords);
    return Stay{};
  }
  if (!HasFolder(name)) return Stay{};
  // The editor would only say that it cannot read the file, and start a new text.
  if (files_.IsDirectory(name)) {
    console_.voice.SayMessage("Это катало+г, а не файл: "_cp + name);
    return Stay{};
  }
  return EditNamedBatch(name);
}

std::string Launcher::AskCommand() {
  const InputQuestion question{.title = "команда? "_cp,
                               .prompt = "Введите команду MS DOS.       "_cp,
                               .field_line = kFieldLine};
  return InputDialog(console_, question, state_.CommandHistory).text;
}

// The editor would find out only when the text is saved, after the user has typed it. A folder that
// cannot be looked at may still take the file.
bool Launcher::HasFolder(std::string_view path) {
  const std::string_view folder = base::DirectoryOf(path);
  if (folder.empty()) return true;
  const platform::Result<platform::DirEntry> entry = files_.Find(folder);
  if (entry.Error() == platform::DosError::kBadDrive) {
    console_.voice.SayMessage("Нет тако+го ди+ска "_cp + folder.substr(0, 2));
    return false;
  }
  const bool missing = entry.Error() == platform::DosError::kFileNotFound ||
                       entry.Error() == platform::DosError::kPathNotFound;
  if (!missing && (!entry || entry->IsDirectory())) return true;
  console_.voice.SayMessage("Нет тако+го катало+га "_cp + folder);
  return false;
}

// A command that is not found leaves no output, which is how its failure is told.
void Launcher::DeleteOutput() { std::ignore = files_.Delete(InProgramDir(kOutputFile)); }

}  // namespace filemanager
