#include "filemanager/commands/navigation.h"

#include "base/dos_path.h"
#include "base/text.h"
#include "filemanager/dialogs/input_dialog.h"
#include "filemanager/dialogs/questions.h"
#include "speech/numbers.h"

namespace filemanager {
namespace {

using base::kRootLength;
using platform::DosError;

// With a path in it the panel would list the names of another directory than the commands act on.
// A mask also goes into marks and batch lines.
bool IsMask(std::string_view text) {
  return base::DirectoryOf(text).empty() && base::IsOneArgument(text);
}

}  // namespace

std::optional<std::string> DriveTroubleWords(DosError error, std::string_view directory) {
  // The codes from 151 on are those of a failing device.
  switch (static_cast<int>(error)) {
    case static_cast<int>(DosError::kPathNotFound):
    case static_cast<int>(DosError::kBadDrive): return "Диск "_cp + directory + " не на+йден! "_cp;
    case 151: return "Неизве+стное устро+йство!"_cp;
    case 152:
    case 161: return "Диск "_cp + directory + " не гото+в!  "_cp;
    case 154: return "Диск испо+рчен!"_cp;
    case 156: return "Оши+бка по+иска на ди+ске!"_cp;
    case 162: return "Диск неисправен!"_cp;
    default: return std::nullopt;
  }
}

Outcome Navigation::FollowCursorLine() {
  if (!state_.DirsActive) return AskPanelMask();
  if (state_.DirsLine == 1) return GoToParent(state_.CurrentDir);
  if (const auto name = panels_.Subdirectory()) {
    const std::string path = base::JoinPath(state_.CurrentDir, *name);
    Follow(path, "Указанный каталог "_cp + path);
  }
  return Arrive(kAnnounceName);
}

Outcome Navigation::GoUp() {
  const std::string_view directory = state_.CurrentDir;
  const std::string_view first_level = directory.substr(0, directory.find('\\', kRootLength));
  return GoToParent(console_.keys.ShiftPressed() ? first_level : directory);
}

Outcome Navigation::GoToParent(std::string_view directory) {
  const Outcome outcome = Arrive(kAnnounceName);
  if (directory.size() > kRootLength) {
    const std::string parent = EnterablePath(directory.substr(0, directory.rfind('\\')));
    Follow(parent, "Указанный диск "_cp + base::TrimRight(panels_.Active().CursorText()) + parent);
    state_.DirName = std::string(base::FileNameOf(directory)) + '\\';
  }
  state_.DirsActive = true;
  return outcome;
}

void Navigation::Follow(std::string_view path, std::string_view failure_message) {
  const DosError error = files_.ChangeDirectory(path);
  if (!Failed(error)) return;
  MessageWindow(console_, std::string(failure_message) + " не найден. Doserror="_cp +
                              base::PadLeft(std::to_string(static_cast<int>(error)), 4));
}

Outcome Navigation::Arrive(int announcement) {
  state_.PutCursorsOnTop();
  state_.StateCode = announcement;
  return ReadAgain{};
}

Outcome Navigation::AskDirectory() {
  const InputQuestion question{.title = " Какой каталог?   "_cp,
                               .prompt = "Введите  путь к каталогу.          "_cp,
                               .field_line = "        :                          "};
  const Question failure{.title = "Ошибка!"_cp,
                         .prompt = "Путь не найден                    "_cp,
                         .answer_line = std::string(33, ' ')};
  while (true) {
    const InputAnswer answer = InputDialog(console_, question, state_.DirHistory);
    if (answer.closing_key == Key::kEsc) return Stay{};
    if (!answer.Accepted()) continue;
    if (!Failed(files_.ChangeDirectory(EnterablePath(answer.text)))) break;
    if (NoticeDialog(console_, failure) == Key::kEsc) return Stay{};
  }
  console_.voice.SayMessage("Тепе+рь "_cp);
  return Arrive(kAnnounceName);
}

Outcome Navigation::ChangeDrive(char drive) {
  // The root is what is tried, since the drive's current directory may have been removed.
  const std::string root{drive, ':', '\\'};
  const DosError trouble = files_.ListNames(root).Error();
  const std::string directory = files_.CurrentDirectoryOf(drive).ValueOr(root);
  if (const auto words = DriveTroubleWords(trouble, directory)) {
    console_.voice.SayMessage(*words);
    return Stay{};
  }
  // The panels say what is wrong with the directory that they show.
  if (directory != root) SaySearchTrouble(console_.voice, trouble);

  const DosError error = files_.ChangeDirectory(std::string{drive, ':'});
  if (!Failed(error)) return Arrive(kAnnouncePath);
  SayDriveNotEntered(drive, error);
  return Stay{};
}

void Navigation::SayDriveNotEntered(char drive, DosError error) {
  speech::Engine& voice = console_.voice;
  if (error == DosError::kBadDrive) return voice.SayMessage(kBadPathWords);
  voice.SayMessage("Диск, "_cp + drive + ", не готов!"_cp);
  voice.SayMessage("Оши+бка "_cp);
  SayNumber(voice, static_cast<int>(error));
}

Outcome Navigation::AskPanelMask() {
  if (!menus_.HasRoomFor({.lines = 10, .characters = 1000})) return ReadAgain{};
  const InputAnswer answer = InputDialog(console_,
                                         {.title = " Маска "_cp + state_.Mask,
                                          .prompt = " Задайте маску, сейчас       "_cp + '\0',
                                          .first_column = 1,
                                          .last_column = 30,
                                          .initial_text = state_.Mask + "      "},
                                         state_.MaskHistory);
  if (!IsMask(answer.text)) {
    console_.voice.SayMessage(kBadPathWords);
  } else if (!answer.text.empty()) {
    state_.Mask = answer.text;
  }
  return ReadAgain{};
}

}  // namespace filemanager
