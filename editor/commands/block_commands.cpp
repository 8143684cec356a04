/*
 * Carries out the block commands on the current text, whether they come as keys through HandleKey
 * or as direct calls from the menu commands. A block that is to be read aloud or written to a file
 * is first copied by TakeBlock into a store of its own. The pocket, the collection and the files
 * that the user names all come into the text through InsertBuffer. Report turns a BlockResult into
 * speech, while trouble with a file is told in a MessageBox.
 */
#include "editor/commands/block_commands.h"

#include <utility>

#include "editor/commands/file_commands.h"
#include "editor/ui/reading.h"

namespace editor {
namespace {

using base::Failed;

// More than any window takes, so that it is the insertion which refuses a file.
constexpr Capacity kBlockFileCapacity{2 * kWindowCapacity.lines, 2 * kWindowCapacity.characters};

}  // namespace

// True means that the key is used up, even when its command finds no block. False lets FinishKey
// go on with it: in a window that is not edited, Ctrl+U falls through to the cursor keys.
bool BlockCommands::HandleKey(Key key) {
  struct BlockKey {
    Key key;
    void (BlockCommands::*command)();
    // Set for the commands that change the text: they need an edited window, and the change is
    // noted before they run.
    bool edits;
  };
  static constexpr BlockKey kKeys[] = {
      {Ctrl('B'), &BlockCommands::MarkBegin, false},
      {Ctrl('K'), &BlockCommands::MarkEnd, false},
      {Ctrl(Key::kIns), &BlockCommands::PutInPocket, false},
      {Ctrl('C'), &BlockCommands::Copy, true},
      {Ctrl('V'), &BlockCommands::Move, true},
      {Ctrl('U'), &BlockCommands::Delete, true},
      {kShiftIns, &BlockCommands::InsertPocket, true},
  };
  const BlockKey* row = platform::FindBinding(kKeys, key);
  if (!row || (row->edits && !windows_.Current().IsEdited())) return false;
  if (row->edits) Text().NoteChange();
  // A text of another kind swallows the key without running the command.
  if (Text().kind == StoreKind::kText) (this->*row->command)();
  return true;
}

void BlockCommands::MarkBegin() {
  MarkBlockBegin(Text());
  Report(BlockResult::kDone, "Блок на+ч"_cp);
}

void BlockCommands::MarkEnd() {
  MarkBlockEnd(Text());
  Report(BlockResult::kDone, "Блок ко+н"_cp);
}

// A file opened in the pocket is let go only for a block that takes its place.
void BlockCommands::PutInPocket() {
  LineStore& pocket = windows_.pocket.text;
  // PutBlockInPocket works on a copy, so a failure leaves the pocket as it was, and source and
  // target are never one store, even when the block is marked in the pocket itself.
  LineStore taken = pocket;
  const BlockResult result = PutBlockInPocket(Text(), taken);
  if (result == BlockResult::kDone) {
    if (&Text() != &pocket) documents_.LetPocketGo();
    pocket = std::move(taken);
  }
  Report(result, "Есть"_cp);
}

void BlockCommands::Copy() { Report(CopyBlock(Text()), "Блок скопи+рован"_cp); }

void BlockCommands::Move() { Report(MoveBlock(Text()), "Блок перемещё+н"_cp); }

void BlockCommands::Delete() { Report(DeleteBlock(Text()), "Блок удалё+н"_cp); }

void BlockCommands::InsertPocket() {
  const LineStore& pocket = windows_.pocket.text;
  // The pocket is not inserted into itself; the answer is the same as for a missing block.
  Report(&pocket == &Text() ? BlockResult::kNoBlock : InsertBuffer(Text(), pocket),
         "Блок вставлен"_cp);
}

void BlockCommands::Report(BlockResult result, std::string_view success) {
  console_.display.RedrawWindow(windows_.Current());
  switch (result) {
    case BlockResult::kDone: console_.speech.SendSpeech(success); break;
    case BlockResult::kNoBlock: console_.speech.SendSpeech("Нет блока"_cp); break;
    case BlockResult::kNoRoom:
      console_.tones.Repeat({150, 1200ms}, 1, 150ms);
      console_.speech.SendSpeech("Нет памяти для вставки блока"_cp);
  }
}

std::optional<LineStore> BlockCommands::TakeBlock() {
  std::optional<LineStore> block = CopyBlockToBuffer(Text());
  // The user is told here, so a caller that gets nullopt need only return. The success text can be
  // empty because kNoBlock does not speak it.
  if (!block) Report(BlockResult::kNoBlock, {});
  return block;
}

void BlockCommands::ReadAloud() {
  std::optional<LineStore> block = TakeBlock();
  if (!block) return;
  // A lone full stop would be read as silence.
  if (block->Count() == 1 && block->LineText(1) == ".") return Report(BlockResult::kNoBlock, {});
  ReadContinuous(console_, *block);
}

void BlockCommands::GoToStart() {
  GoTo({Text().block.start, Text().MarkOf(Text().block.start).first});
}

void BlockCommands::GoToEnd() { GoTo({Text().block.end, Text().MarkOf(Text().block.end).last}); }

void BlockCommands::GoTo(Place place) {
  // Columns start at 1, so 0 or less means that there is no block, and the cursor stays where it
  // is.
  if (place.column > 0) Text().cursor = place;
  console_.display.RedrawWindow(windows_.Current());
  if (place.column <= 0) console_.speech.SendSpeech("Нет блока!"_cp);
  console_.speech.SendSpeech(" блок "_cp);
}

void BlockCommands::AddBlockToCollection() {
  const std::optional<LineStore> block = TakeBlock();
  if (!block) return;
  console_.speech.SendSpeech("Есть"_cp);
  AddToCollection(*block);
}

void BlockCommands::AddTextToCollection() { AddToCollection(Text()); }

void BlockCommands::AddToCollection(const LineStore& lines) {
  if (const DosError error = AppendTextFile(files_, lines, kCollectionFile); Failed(error)) {
    MessageBox(console_, "Блок в Копилку не записан"_cp + WhyNotWritten(error) + ' ');
  }
}

void BlockCommands::InsertCollection() { InsertFile(kCollectionFile); }

void BlockCommands::WriteToFile() {
  MessageBox(console_, "Блок в  Файл"_cp);
  // Taken before the name is asked for, so that nobody types a name for a block that does not
  // exist.
  const std::optional<LineStore> block = TakeBlock();
  if (!block) return;
  console_.speech.SendSpeech("Есть"_cp);
  const std::optional<FileName> name = AskFile(FileNamePrompt());
  if (!name) return;
  // Over a window's file it would be lost at the window's next save, or would replace its text.
  if (const std::string refused = WhyNameRefused(*name); !refused.empty()) {
    MessageBox(console_, "Блок в  Файл  не записан, файл "_cp + name->typed + refused);
  } else if (const std::optional<int> holder = documents_.HolderOf(name->path)) {
    MessageBox(console_, "Блок в  Файл  не записан, файл "_cp + name->typed + " открыт "_cp +
                             Documents::WhereHeld(*holder));
  } else if (const SaveOutcome written = WriteBlock(*block, *name)) {
    console_.speech.SendSpeech("Готово"_cp);
  } else {
    MessageBox(console_, "Блок в  Файл  не записан"_cp + Documents::WhyNotSaved(written));
  }
}

// Nothing is said of a file that the user chose to keep as it was.
SaveOutcome BlockCommands::WriteBlock(const LineStore& block, const FileName& name) {
  // Looked up before anything is written: after SaveTextFile a new file could no longer be told
  // from a replaced one.
  const bool exists = files_.IsFile(name.path);
  const std::string file = "Файл "_cp + name.typed;
  // A no here only leads to the second question: no and then yes replaces the file, while no twice
  // leaves it untouched.
  if (exists && AskYesNo(console_, {" добавить? "_cp, file + ". Добавить блок"_cp,
                                    "к нему в конец? Ввод да, ескейп нет"_cp})) {
    return SaveOutcome::Of(AppendTextFile(files_, block, name.path));
  }
  if (exists && !AskYesNo(console_, {" обновить? "_cp, file + " уже имеется. Заменить "_cp,
                                     "его на новый с тем же именем"_cp})) {
    return {};
  }
  const SaveOutcome written = SaveOutcome::Of(SaveTextFile(files_, block, name.path));
  if (written && !exists) MessageBox(console_, "Создан файл "_cp + name.typed);
  return written;
}

void BlockCommands::InsertFromFile() {
  const std::optional<FileName> name = AskFile(
      {" Какой файл? "_cp, "Введите имя файла, из которого будет прочитан"_cp, "блок "_cp, 40});
  if (name) InsertFile(name->path);
}

std::optional<FileName> BlockCommands::AskFile(const Prompt& prompt) {
  const Answer answer = documents_.AskName(prompt, {});
  if (answer.Given()) return Resolve(files_, answer.text);
  // Tab in the name question opens the browser; leaving the question in another way without a name
  // gives nullopt.
  if (answer.key != Key::kTab) return std::nullopt;
  const Browser::Choice choice = browser_.BrowseFiles(Browser::List::kFiles, {});
  return choice.is_file ? std::optional(Resolve(files_, choice.path)) : std::nullopt;
}

void BlockCommands::InsertFile(std::string_view path) {
  LineStore lines(StoreKind::kText, kBlockFileCapacity);
  const LoadResult result = LoadTextFile(files_, path, lines);
  if (result.NotRead()) {
    MessageBox(console_, "Невозможно прочесть файл. "_cp);
    return;
  }
  // Cut lines are reported, but the shortened text still goes on to the insertion.
  if (result.line_cut) documents_.ReportShortage(Room::kNoCharacters);
  if (Text().kind == StoreKind::kText) Report(InsertBuffer(Text(), lines), "Блок вставлен"_cp);
}

}  // namespace editor
