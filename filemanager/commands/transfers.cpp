#include "filemanager/commands/transfers.h"

#include <algorithm>
#include <tuple>

#include "base/dos_path.h"
#include "base/text.h"
#include "base/text_lines.h"
#include "filemanager/commands/exact_paths.h"
#include "filemanager/commands/present_marks.h"
#include "filemanager/dialogs/input_dialog.h"
#include "filemanager/dialogs/questions.h"
#include "filemanager/state/program_files.h"

namespace filemanager {
namespace {

using platform::DosError;

struct VolumeSize {
  std::string_view item;
  std::string_view option;
};

constexpr VolumeSize kVolumeSizes[] = {
    {"НЕОГРАНИЧЕНЫЙ"_cp, ""}, {"1440", "-v1440"}, {"1200", "-v1200"},
    {"720", "-v720 "},        {"360", "-v360 "},  {"50", "-v50 "},
};

}  // namespace

Outcome Transfers::TransferMarked(Transfer transfer) {
  const bool copy = transfer == Transfer::kCopy;
  const Question question{
      .title = copy ? "Копировать?"_cp : "Переместить?"_cp,
      .prompt = copy ? "Вы хотите скопировать   "_cp : "Вы хотите переместить   "_cp,
      .answer_line = " помеченые файлы в текущий каталог?  "_cp};
  if (!YesNoDialog(console_, question)) return Stay{};

  const std::vector<std::string> present = PresentMarks();
  std::vector<std::string> items;
  for (const std::string& mark : present) {
    const std::string target = base::JoinPath(state_.CurrentDir, PathTail(mark));
    if (!IsDirectoryMark(mark) || MakeTarget(target)) items.push_back(mark);
  }
  if (items.empty()) return Stay{};
  return TransferBatch(transfer, items, CurrentPlaces(files_));
}

// An item that is gone would stop the batch at its step, and the others after it with it.
std::vector<std::string> Transfers::PresentMarks() {
  const std::vector<std::string> marks = marks_.Paths();
  ExactPaths exact(files_, marks);
  return filemanager::PresentMarks(console_, exact, marks);
}

bool Transfers::MakeTarget(const std::string& path) {
  if (!Failed(files_.MakeDirectory(path))) return true;
  console_.voice.SayMessage("Невозмо+жно созда+ть катало+г "_cp + path);
  return false;
}

Outcome Transfers::Pack(Transfer transfer) {
  std::optional<Packing> packing = AskArchive(transfer);
  if (!packing) return Stay{};
  if (!base::Contains(packing->archive, '.')) packing->archive += '.';
  const std::vector<std::string> items = PresentMarks();
  if (items.empty()) return Stay{};
  packing->has_files = !std::ranges::all_of(items, IsDirectoryMark);
  packing->has_directories = std::ranges::any_of(items, IsDirectoryMark);
  // With an older list left in its place the archiver would take the wrong files.
  if (const DosError error = WriteArchiverLists(items); Failed(error)) return WriteFailure{error};
  return PackBatch(*packing, CurrentPlaces(files_));
}

std::optional<Packing> Transfers::AskArchive(Transfer transfer) {
  const InputQuestion question{.title = transfer == Transfer::kCopy
                                            ? " В какой архив?   "_cp
                                            : " Переместить в какой архив?   "_cp,
                               .prompt = "Введите имя архивного файла,        "_cp,
                               .field_line = "        :                          "};
  const InputAnswer answer = InputDialog(console_, question, state_.ArchiveHistory);
  const bool typed = !answer.text.empty();
  if (!answer.Accepted() || (!typed && !OfferCursorFile(transfer))) return std::nullopt;

  const std::string name(typed ? answer.text : base::TrimRight(state_.FileName));
  if (!base::IsWholeName(name)) {
    console_.voice.SayMessage(kBadPathWords);
    return std::nullopt;
  }
  const std::optional<std::string> size_option = typed ? VolumeSizeMenu() : "";
  if (!size_option) return std::nullopt;
  return Packing{.transfer = transfer, .archive = name, .size_option = *size_option};
}

bool Transfers::OfferCursorFile(Transfer transfer) {
  return YesNoDialog(console_, {.title = "Архив "_cp + state_.FileName + " ? ",
                                .prompt = transfer == Transfer::kCopy
                                              ? "Вы хотите занести помеченые файлы  "_cp
                                              : "Вы хотите переместить помеченые файлы  "_cp,
                                .answer_line = "в архив "_cp + state_.FileName + " ? "});
}

std::optional<std::string> Transfers::VolumeSizeMenu() {
  Menu menu{
      .title = " РАЗМЕР "_cp,
      .height = 6,
      .capacity = {.lines = 8, .characters = 350},
      .help = {" Выберите максимально допустимый "_cp, "размер архивных файлов (в килобайтах),"_cp,
               "передвигаясь курсором по вертикали."_cp, "Enter - выбрать размер, "_cp,
               "Esc - отказ от архивации, "_cp}};
  for (const VolumeSize& size : kVolumeSizes) menu.items.push_back(size.item);
  if (!menus_.Choose(menu, state_.SizeMenuLine)) return std::nullopt;
  return std::string(kVolumeSizes[state_.SizeMenuLine - 1].option);
}

DosError Transfers::WriteArchiverLists(const std::vector<std::string>& items) {
  std::vector<std::string> files;
  std::vector<std::string> patterns;
  for (const std::string& mark : items) {
    IsDirectoryMark(mark) ? patterns.push_back(mark + state_.Mask) : files.push_back(mark);
  }
  const DosError error = files_.Save(InProgramDir(kFileListFile), base::JoinLines(files));
  if (Failed(error)) return error;
  return files_.Save(InProgramDir(kDirectoryListFile), base::JoinLines(patterns));
}

Outcome Transfers::Unpack() {
  const Question whether{.title = "Разархивировать?"_cp,
                         .prompt = "Вы хотите разархивировать содержимое помеченых  "_cp,
                         .answer_line = " архивных файлов в текущий каталог?  "_cp};
  const Question subdirectories{
      .title = marks_.Count() == 1 ? "Создать подкаталог?"_cp : "Создавать подкаталоги?"_cp,
      .prompt = "Нужно ли для размещения содержимого  "_cp,
      .answer_line = " архивов создавать одноимённые подкаталоги?  "_cp};
  const Question paths{.title = "Сохранять пути? "_cp,
                       .prompt = "Нужно ли сохранить прежние пути   "_cp,
                       .answer_line = " содержимого архивных файлов?  "_cp};

  if (!YesNoDialog(console_, whether)) return Stay{};
  const bool into_subdirectories = YesNoDialog(console_, subdirectories);
  const bool keep_paths = YesNoDialog(console_, paths);

  std::vector<Unpacking> archives;
  const std::vector<std::string> present = PresentMarks();
  for (const std::string& mark : present) {
    if (IsDirectoryMark(mark)) continue;
    const auto subdirectory = into_subdirectories ? SubdirectoryFor(mark) : std::nullopt;
    archives.push_back({mark, subdirectory, keep_paths, state_.Mask});
  }
  if (archives.empty()) {
    // A marked directory is no archive: with only directories left, nothing is unpacked.
    if (!present.empty()) console_.voice.SayMessage("Нет фа+йлов"_cp);
    return Stay{};
  }
  return UnpackBatch(archives, CurrentPlaces(files_));
}

// The batch tests nothing: after a subdirectory that it could not make and enter, its "CD .." would
// send the files of later archives to the parent. So the making is tried out beforehand.
std::optional<std::string> Transfers::SubdirectoryFor(std::string_view archive) {
  const std::string_view name = PathTail(archive);
  const std::string path = base::JoinPath(state_.CurrentDir, name.substr(0, name.rfind('.')));
  if (files_.IsDirectory(path)) return path;
  if (!MakeTarget(path)) return std::nullopt;
  std::ignore = files_.RemoveDirectory(path);
  return path;
}

}  // namespace filemanager
