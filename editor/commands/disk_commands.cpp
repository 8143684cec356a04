#include "editor/commands/disk_commands.h"

#include "base/dos_path.h"
#include "base/letters.h"

namespace editor {
namespace {

using base::Failed;

constexpr int kLinesOfEmptyPocket = 3;

bool CountsAsEmpty(const LineStore& pocket) {
  for (int line = 1; line <= pocket.Count(); ++line) {
    if (!IsBlank(pocket.LineText(line))) return false;
  }
  return pocket.Count() <= kLinesOfEmptyPocket;
}

bool HasLine(const LineStore& text, std::string_view wanted) {
  for (int line = 1; line <= text.Count(); ++line) {
    if (base::EqualIgnoringCase(base::Trim(text.LineText(line)), wanted)) return true;
  }
  return false;
}

}  // namespace

bool AskMask(Console& console, Browser& browser) {
  const bool entered =
      browser.AskMask({" Маска "_cp + browser.Mask(), " Задайте  маску"_cp, "сейчас "_cp, 23});
  MessageBox(console, "Маска "_cp + browser.Mask());
  return entered;
}

FileName ListedFile(const platform::Files& files, const TextWindow& list, int line) {
  return ResolveIn(files, list.name.folder, list.text.LineText(line));
}

void DiskCommands::DeleteFiles() {
  const TextWindow& window = windows_.Current();
  if (window.HoldsFileList()) return DeleteListedFiles(window);
  const Browser::Choice choice = browser_.BrowseFiles(Browser::List::kFiles, window.name.typed);
  if (choice.is_file &&
      AskYesNo(console_, {" удалить  этот файл? "_cp, "Будет удален файл "_cp + choice.path,
                          "Удалить  файл, ввод да, искейп нет"_cp}) &&
      EraseTextFile(Resolve(files_, choice.path))) {
    MessageBox(console_, "Удален файл "_cp + choice.path);
  }
}

void DiskCommands::DeleteListedFiles(const TextWindow& list) {
  const std::string count = std::to_string(list.text.Count() - 1);
  if (!AskYesNo(console_,
                {" удалить файлы по списку? "_cp, " В окне список из "_cp + count + " файлов. "_cp,
                 " Хотите использовать его?"_cp})) {
    return;
  }
  for (int line = 2; line <= list.text.Count(); ++line) {
    const FileName name = ListedFile(files_, list, line);
    if (!name.IsEmpty()) EraseTextFile(name);
  }
  MessageBox(console_, " Готово "_cp);
}

bool DiskCommands::EraseTextFile(const FileName& name) {
  const bool erased = !Failed(files_.Delete(name.path));
  if (!erased) MessageBox(console_, "Невозможно удалить файл "_cp + name.typed);
  return erased;
}

void DiskCommands::ListFilesInPocket() {
  LineStore& pocket = windows_.pocket.text;
  if (CountsAsEmpty(pocket) ||
      AskYesNo(console_, {" Очистить карман? "_cp, " В кармане остался текст."_cp,
                          " Хотите заменить его на список файлов?"_cp})) {
    documents_.LetPocketGo();
    pocket.ClearText(StoreKind::kList);
    pocket.AppendLine(kFileListHead);
  } else {
    pocket.AppendLine({});
    pocket.cursor = {pocket.Count(), 1};
  }
  browser_.BrowseFiles(Browser::List::kFiles, windows_.Current().name.typed,
                       [this](const std::vector<std::string>& paths) { AddMarkedToPocket(paths); });
  if (pocket.Count() == 1) pocket.AppendLine("Нет_отмеченных_файлов! "_cp);
  pocket.insert = true;
  pocket.kind = StoreKind::kList;
}

void DiskCommands::AddMarkedToPocket(const std::vector<std::string>& paths) {
  LineStore& pocket = windows_.pocket.text;
  int added = 0;
  for (const std::string& path : paths) {
    added += !HasLine(pocket, path) && pocket.AppendLine(path) == Room::kEnough;
  }
  if (added > 0) MessageBox(console_, "Добавлено "_cp + std::to_string(added) + " файлов"_cp);
}

void DiskCommands::ChooseDrive() {
  std::string drives = "|a:|b:|c:|d:|e:|f:|g:|h:|i:";
  const DriveAnswer answer = AskDrive(
      console_, files_, {" Какой диск? "_cp, "Задайте   диск"_cp, " сейчас"_cp, 16}, {}, drives);
  if (answer == DriveAnswer::kChanged)
    browser_.StartInCurrentDirectory(Browser::List::kDirectories);
  if (answer != DriveAnswer::kRefused) SayDirectory();
}

void DiskCommands::ChooseDirectory() {
  Prompt prompt{" Какой каталог?   "_cp, "Задайте   каталог"_cp, " сейчас:           "_cp, 20};
  for (std::string value = files_.CurrentDirectory();;) {
    const Answer answer = InputLine(console_, prompt, value, histories_.directories);
    if (answer.key == Key::kTab) {
      value = base::DirectoryOf(browser_.BrowseFiles(Browser::List::kDirectories, {}).path);
      prompt.title = "Выбран каталог "_cp + value;
      continue;
    }
    if (!answer.Entered()) return console_.speech.SayMessage("Отказ от смены каталога"_cp);
    value = answer.text;
    if (!Failed(files_.ChangeDirectory(value))) {
      browser_.StartInCurrentDirectory(Browser::List::kFiles);
      return SayDirectory();
    }
    if (!AskYesNo(console_, {prompt.title, "Путь не найден"_cp, "Повторить?"_cp, true})) {
      return SayDirectory();
    }
  }
}

void DiskCommands::SayDirectory() {
  console_.speech.SayMessage("Теперь "_cp + files_.CurrentDirectory());
}

void DiskCommands::SayFreeSpace() {
  const std::int64_t bytes = files_.Space(files_.CurrentDrive()).ValueOr({}).free_bytes;
  MessageBox(console_,
             " Свободно "_cp + base::PadLeft(std::to_string(bytes / 1000), 10) + " килобайт"_cp);
}

}  // namespace editor
