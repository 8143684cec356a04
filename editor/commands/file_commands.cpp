#include "editor/commands/file_commands.h"

#include <string>
#include <utility>

#include "base/dos_path.h"
#include "editor/commands/block_commands.h"
#include "editor/commands/disk_commands.h"

namespace editor {
namespace {

constexpr int kNewTextLines = 2;
// Typing may fill a text beyond the margin that loading keeps, and its copy must still come back.
constexpr Capacity kWorkCopyCapacity{kWindowCapacity.lines, 2 * kWindowCapacity.characters};

}  // namespace

Prompt FileNamePrompt() {
  return {" Какой файл?"_cp, " Введите идентификатор"_cp, " файла :"_cp, 26};
}

void FileCommands::OpenFromBrowser() {
  if (Window().HoldsFileList()) return OpenByName();
  documents_.SaveIfChanged(Window(), false);
  const bool opened = Browse();
  windows_.Window1FromCommandLine = !opened || windows_.CurrentWindow != TextWindows::kFirst;
}

void FileCommands::OpenByName() {
  documents_.SaveIfChanged(Window(), false);
  const auto [key, name] = AskFileName();
  if (key == Key::kEnter) {
    Open(name);
  } else if (key == Key::kTab) {
    browser_.StartAtFile(name.path);
    Browse();
  }
}

void FileCommands::OpenByMask() {
  documents_.SaveIfChanged(Window(), false);
  if (AskMask(console_, browser_)) Browse();
}

bool FileCommands::Browse() {
  const Browser::Choice choice = browser_.BrowseFiles(Browser::List::kFiles, Window().name.typed);
  return choice.is_file && Open(Resolve(files_, choice.path));
}

bool FileCommands::Open(const FileName& name) {
  const Documents::Opened opened = documents_.OpenChosenFile(Window(), name);
  if (opened == Documents::Opened::kNothing) return false;
  ShowNewText();
  return opened == Documents::Opened::kWhole;
}

void FileCommands::LoadWorkCopy() {
  TextWindow& window = Window();
  if (window.HoldsFileList()) return OpenByName();
  const std::string path = documents_.CopyToLoad(window);
  documents_.SaveIfChanged(window, false);
  LineStore copy(StoreKind::kText, kWorkCopyCapacity);
  const LoadResult result =
      path.empty() ? LoadResult{LoadStatus::kMissing} : LoadTextFile(files_, path, copy);
  if (result.NotRead() || result.Incomplete()) {
    MessageBox(console_,
               result.Incomplete() ? "Ошибка чтения рабочей копии!"_cp : "Нет рабочей копии!"_cp);
    return;
  }
  documents_.TakeCopy(window, path, std::move(copy));
  ShowNewText();
}

void FileCommands::OpenCollection() {
  TextWindow& window = Window();
  documents_.SaveIfChanged(window, false);
  LineStore collection;
  if (LoadTextFile(files_, kCollectionFile, collection).status != LoadStatus::kLoaded) {
    MessageBox(console_, "Невозможно прочесть Файл копилки "_cp);
    return;
  }
  const Answer answer = documents_.AskName(
      {" Какое имя присвоить? "_cp, " С каким именем файла связать читаемый"_cp, "текст  "_cp},
      window.name.typed);
  if (!answer.Given()) return;
  const FileName name = documents_.NameFor(window, answer.text);
  if (documents_.RefusesName(window, name, kNameAction)) return;
  documents_.LetGo(window);
  window.name = name;
  window.text.TakeLines(std::move(collection));
  window.text.NoteChange();
  ShowName();
}

void FileCommands::StartNewText() {
  documents_.SaveIfChanged(Window(), false);
  documents_.LetGo(Window());
  Window().text.StartNewText(kNewTextLines);
}

void FileCommands::StartNewFile() {
  documents_.SaveIfChanged(Window(), false);
  const auto [key, name] = AskFileName();
  if (key != Key::kEnter || documents_.RefusesName(Window(), name, kNameAction)) return;
  documents_.LetGo(Window());
  if (!name.IsEmpty()) Window().name = name;
  Window().text.StartNewText(kNewTextLines);
  documents_.UseUsualFormat(Window().text);
  ShowName();
}

void FileCommands::Rename() {
  const auto [key, name] = AskFileName();
  if (key == Key::kEnter && !name.IsEmpty() &&
      !documents_.RefusesName(Window(), name, kNameAction)) {
    Window().name = name;
  }
  Window().text.NoteChange();
  ShowName();
}

// The names in a list of files mean what they meant when the list was opened.
FileCommands::NameAnswer FileCommands::AskFileName() {
  const TextWindow& window = Window();
  Prompt prompt = FileNamePrompt();
  FileName offered = window.name;
  if (window.HoldsFileList()) {
    prompt = {prompt.title, " В окне список файлов."_cp, " Выбран файл:"_cp, 21};
    offered = ListedFile(files_, window, window.text.cursor.line);
  }
  const Answer answer = documents_.AskName(prompt, offered.typed);
  if (!answer.Entered() || answer.text == offered.typed) return {answer.key, offered};
  return {answer.key, Resolve(files_, answer.text)};
}

void FileCommands::SaveAtOnce() { SaveUnder(Window().name); }

void FileCommands::SaveAs() {
  const Prompt prompt{" Проверьте имя файла "_cp, " Записывается файл. Полное имя файла сейчас "_cp,
                      " ", 29};
  const std::string& name = Window().name.typed;
  Answer answer = documents_.AskName(prompt, name);
  while (answer.key == Key::kTab) {
    Browser::Choice choice = browser_.BrowseFiles(Browser::List::kDirectories, name);
    if (!choice.is_file) choice.path += base::FileNameOf(name);
    answer = documents_.AskName(prompt, choice.path);
  }
  if (answer.Entered()) return SaveUnder(documents_.NameFor(Window(), answer.text));
  MessageBox(console_, " Отказ от сохранения файла "_cp);
}

void FileCommands::SaveUnder(const FileName& name) {
  const std::string file = name.IsEmpty() ? ""_cp : ' ' + name.typed;
  // The text's own name may come from an earlier run, and is kept.
  if (const std::string refused = WhyNameRefused(name);
      !refused.empty() && !IsSameFile(files_, name.path, Window().name.path)) {
    return MessageBox(console_, " Невозможно записать файл"_cp + file + refused);
  }
  const SaveOutcome saved = documents_.Save(Window(), name);
  MessageBox(console_, saved
                           ? " Файл сохранен "_cp
                           : " Невозможно записать файл"_cp + file + Documents::WhyNotSaved(saved));
}

void FileCommands::SavePocket() {
  const Answer answer = documents_.AskName(
      {" проверьте имя файла "_cp, " Карман записывается в файл с именем"_cp, " ", 29, true},
      Window().name.typed);
  if (!answer.Entered()) return;
  const FileName name = documents_.NameFor(Window(), answer.text);
  if (const std::string refused = WhyNameRefused(name); !refused.empty()) {
    return MessageBox(console_, " Невозможно записать файл   "_cp + answer.text + refused);
  }
  if (const SaveOutcome saved = documents_.Save(windows_.pocket, name)) {
    MessageBox(console_, " Записан файл   "_cp + answer.text, 2);
  } else {
    MessageBox(console_,
               " Невозможно записать файл   "_cp + answer.text + Documents::WhyNotSaved(saved));
  }
}

void FileCommands::WriteWorkCopy() {
  if (const SaveOutcome written = documents_.WriteWorkCopy(Window()); !written) {
    MessageBox(console_, documents_.WhyNoCopy(Window(), written));
  }
}

void FileCommands::ShowName() {
  console_.display.SetFrameTitle(Window(), " Файл "_cp + Window().name.typed);
  console_.display.RedrawWindow(Window());
}

void FileCommands::ShowNewText() {
  ShowName();
  console_.display.ShowInsertMode(Window(), Window().text.insert);
}

}  // namespace editor
