/*
 * Loads files into windows, saves them, and decides which window may have which file. A load goes
 * into a separate LineStore first; LetGo then gives up the old text, and Fill puts the new one in
 * place. OpenChosenFile and Save refuse a file whose holder, as HolderOf finds it, is not the
 * asking window. Save returns its outcome and leaves the message about a failure to its caller,
 * while the load functions show theirs themselves. SaveIfChanged ties Save, AskName and
 * RefusesName into a loop with the user.
 */
#include "editor/desk/documents.h"

#include <algorithm>
#include <utility>

#include "base/dos_path.h"

namespace editor {
namespace {

using base::Failed;

constexpr int kNewTextLines = 3;
constexpr int kOpenedNewTextLines = 2;

// Expects LetGo to have run, since it wipes the old text's name, lines and copy names.
// incomplete_source gets the path only after a partial load, and Save later refuses to write
// there.
void Fill(TextWindow& window, const FileName& name, LineStore text, const LoadResult& result) {
  window.name = name;
  window.incomplete_source = result.Incomplete() ? name.path : "";
  window.text.TakeLines(std::move(text));
  window.copy_in_use.clear();
  window.loaded_copy.clear();
  window.copy_failure_said = false;
  window.frame.ScrollColumn = 0;
  window.SearchHit = false;
}

}  // namespace

std::string WhyNotWritten(DosError error) {
  switch (error) {
    case DosError::kWriteFault: return ", нет места на диске"_cp;
    case DosError::kAccessDenied: return ", нет права записи"_cp;
    case DosError::kFileNotFound:
    case DosError::kPathNotFound: return ", нет такого каталога"_cp;
    case DosError::kBadDrive: return ", нет такого диска"_cp;
    default: return {};
  }
}

std::string WhyNameRefused(const FileName& name) {
  return base::IsWholeName(name.typed) ? std::string() : ", неверный путь"_cp;
}

// Does not test for another holder: callers have to ask RefusesHeld first.
bool Documents::LoadWindowFile(TextWindow& window, const FileName& name, bool announce_copies) {
  LineStore text;
  const LoadResult result = name.IsEmpty() ? LoadResult() : LoadTextFile(files_, name.path, text);
  // Lines read before a failure are kept; a new text is started only when there are none.
  if (name.IsEmpty() || (result.NotRead() && text.Count() == 0)) text.StartNewText(kNewTextLines);
  LetGo(window);
  Fill(window, name, std::move(text), result);
  window.frame.Title = " Файл "_cp + name.typed;
  UseUsualFormat(window.text);
  ReportLoad(result, name);
  if (result.NotRead() && IsBlank(window.text.LineText(1))) {
    MessageBox(console_, "Начинаем новый текст "_cp);
  }
  if (announce_copies) AnnounceEarlierCopies(window);
  return result.status == LoadStatus::kLoaded;
}

Documents::Opened Documents::OpenChosenFile(TextWindow& window, const FileName& name) {
  if (name.IsEmpty() || RefusesName(window, name, kOpenAction)) return Opened::kNothing;
  // Done before the load, so the name stays in the history even when the file cannot be read.
  RememberInHistory(params_.histories.file_names, name.typed);
  LineStore text;
  const LoadResult result = LoadTextFile(files_, name.path, text);
  if (result.status == LoadStatus::kMissing) text.StartNewText(kOpenedNewTextLines);
  // For an unreadable file LetGo and Fill are both skipped, and the window keeps its old text.
  if (result.status != LoadStatus::kUnreadable) {
    LetGo(window);
    Fill(window, name, std::move(text), result);
  }
  ReportLoad(result, name);

  if (result.status == LoadStatus::kUnreadable) return Opened::kNothing;
  if (result.status == LoadStatus::kMissing) MessageBox(console_, "Начинаем новый текст "_cp);
  // ReportLoad has already told of these shortages, so Split must not show the same message again.
  const bool cut_reported = result.line_cut || result.status == LoadStatus::kNoCharacters;
  const bool whole = result.TooLarge() ? Split(window, cut_reported) : !result.NotRead();
  if (!window.HoldsFileList()) AnnounceEarlierCopies(window);
  return whole ? Opened::kWhole : Opened::kWithTrouble;
}

bool Documents::Split(TextWindow& window, bool cut_reported) {
  const FileName name = window.name;
  const SplitResult result = SplitLargeFile(files_, name.path, [&](int piece, bool kept) {
    MessageBox(console_,
               kept ? "Файл "_cp + PieceName(name.typed, piece) + " изменен и не заменен"_cp
                    : std::to_string(piece));
  });
  if (result.status == SplitResult::kUnreadable) ReportLoad({LoadStatus::kUnreadable}, name);
  if (result.status == SplitResult::kPieceFailed) {
    // The failing piece is the one after those finished: with 3 done, the message names piece 4.
    MessageBox(console_,
               "Невозможно создать файл "_cp + PieceName(name.typed, result.pieces + 1) +
                   (result.name_taken ? ", имя уже занято"_cp : WhyNotWritten(result.error)));
  }
  // After a failure the window keeps the part that was loaded, under the large file's name.
  if (result.status != SplitResult::kDone) return false;
  if (result.line_cut && !cut_reported) ReportShortage(Room::kNoCharacters);

  LineStore list(StoreKind::kList);
  list.AppendLine(kFileListHead);
  for (int piece = 1; piece <= result.pieces; ++piece)
    list.AppendLine(PieceName(name.typed, piece));
  window.text.TakeLines(std::move(list));
  window.name = ResolveIn(files_, name.folder, "список_для_"_cp + name.typed);
  return true;
}

void Documents::ReportLoad(const LoadResult& result, const FileName& name) {
  if (result.NotRead()) MessageBox(console_, "Невозможно прочесть файл "_cp + name.typed);
  // line_cut is separate from the status, so a file with too many lines and a cut line gives two
  // messages.
  if (result.status == LoadStatus::kNoLines) ReportShortage(Room::kNoLines);
  if (result.status == LoadStatus::kNoCharacters || result.line_cut) {
    ReportShortage(Room::kNoCharacters);
  }
}

void Documents::ReportShortage(Room room) {
  MessageBox(console_, room == Room::kNoLines ? "Не хватает строк для вводимого файла"_cp
                                              : "Не хватает места для вводимого файла"_cp);
}

// The other fields of the format, such as word wrap, are left as they are.
void Documents::UseUsualFormat(LineStore& text) const {
  text.format.line_length = params_.parameters.ULineLen;
  text.format.paragraph_threshold = params_.parameters.UOtsAbz;
  text.format.lines_per_page = params_.parameters.UNLS;
}

SaveOutcome Documents::Save(TextWindow& window, const FileName& name) {
  if (name.IsEmpty()) return {.refusal = SaveOutcome::Refusal::kNoName};
  // A text that was read in part may still be saved, but under another name.
  if (IsSameFile(files_, name.path, window.incomplete_source)) {
    return {.refusal = SaveOutcome::Refusal::kLoadedInPart};
  }
  if (const std::optional<int> holder = HolderOf(name.path);
      holder && *holder != NumberOf(window)) {
    return {.held_by = holder};
  }
  // When the backup name is ruled out below, the text is still saved; only the backup is given up.
  std::string backup = BackupName(name.path);
  if (IsSameFile(files_, backup, name.path)) {
    backup.clear();
  } else if (const std::optional<int> holder = HeldBy(backup)) {
    // A text's own file would live on only as another's backup, and be replaced by the next.
    MessageBox(console_, " Файл "_cp + BackupName(name.typed) + " открыт "_cp + WhereHeld(*holder) +
                             " и не заменен резервной копией"_cp);
    backup.clear();
  }
  if (const DosError error = SaveTextFile(files_, window.text, name.path, backup); Failed(error)) {
    return {.error = error};
  }
  // Saving A.TXT as B.TXT leaves the text marked unsaved, because the window's own file still has
  // the old content.
  if (IsSameFile(files_, name.path, window.name.path)) window.text.NoteSaved();
  return {.saved = true};
}

void Documents::SaveIfChanged(TextWindow& window, bool without_asking) {
  if (!window.text.unsaved) return;
  if (without_asking) {
    // Saving without a question is tried once; a failure is spoken, and the loop below then asks
    // after all.
    const SaveOutcome saved = Save(window, window.name);
    console_.speech.SendSpeech(saved ? "Есть"_cp : "Ошибка сохранения, проверьте имя файла"_cp);
    if (saved) return;
    console_.speech.SayMessage(WhyNotSaved(saved));
  }
  std::string title = " хотите сохранить? "_cp;
  // The question names its file at once: at the end two of them may come one after the other.
  while (AskYesNo(console_, {title, "В файл "_cp + window.name.typed + " вносились изменения "_cp,
                             "Записать файл,  Ввод да, искейп нет"_cp, true})) {
    const SaveOutcome saved = Save(window, window.name);
    if (saved) {
      MessageBox(console_, " Записан файл "_cp + window.name.typed);
      return;
    }
    // A usable name goes into window.name and the loop asks again with it; no answer or a refused
    // name leaves the old one. The loop ends with a save or a no.
    const Answer answer =
        AskName({"ошибка записи, проверьте имя файла"_cp,
                 " Невозможно записать файл"_cp + WhyNotSaved(saved) + ". Введите"_cp,
                 " новое имя файла   "_cp, 15, true},
                window.name.typed);
    if (answer.Given()) {
      const FileName named = NameFor(window, answer.text);
      if (!RefusesName(window, named, kNameAction)) window.name = named;
    }
    title = " хотите сохранить?"_cp;
  }
}

// Covers what the two windows and the pocket have now. Window 2 answers with its slot, so its file
// in slot 4 gives 4; slots not on show are left to HeldBy.
std::optional<int> Documents::HolderOf(std::string_view path) const {
  if (IsSameFile(files_, path, windows_.first.name.path)) return TextWindows::kFirst;
  if (IsSameFile(files_, path, windows_.second.name.path)) return windows_.Window2Slot;
  // The pocket keeps the file that filled it at the start, and has the one that it is saved to.
  if (IsSameFile(files_, path, windows_.pocket_file.path) ||
      IsSameFile(files_, path, windows_.pocket.name.path)) {
    return TextWindows::kPocket;
  }
  return std::nullopt;
}

bool Documents::RefusesHeld(const TextWindow& window, const FileName& name,
                            std::string_view action) {
  const std::optional<int> holder = HolderOf(name.path);
  if (!holder || *holder == NumberOf(window)) return false;
  MessageBox(console_, " Невозможно "_cp + std::string(action) + ' ' + name.typed +
                           ", он открыт "_cp + WhereHeld(*holder));
  return true;
}

bool Documents::RefusesName(const TextWindow& window, const FileName& name,
                            std::string_view action) {
  const std::string refused = WhyNameRefused(name);
  // The window's own name passes here even when badly formed, but it still has to pass
  // RefusesHeld.
  if (refused.empty() || IsSameFile(files_, name.path, window.name.path)) {
    return RefusesHeld(window, name, action);
  }
  MessageBox(console_, " Невозможно "_cp + std::string(action) + ' ' + name.typed + refused);
  return true;
}

// Compares addresses, so it needs a window of windows_ itself: a copy would count as window 2.
int Documents::NumberOf(const TextWindow& window) const {
  if (&window == &windows_.pocket) return TextWindows::kPocket;
  return &window == &windows_.first ? TextWindows::kFirst : windows_.Window2Slot;
}

std::string Documents::WhyNotSaved(const SaveOutcome& outcome) {
  // Tested first: a save stopped by a holder has neither a refusal nor an error set, and the
  // switch would find no reason.
  if (outcome.held_by) return ", он открыт "_cp + WhereHeld(*outcome.held_by);
  switch (outcome.refusal) {
    case SaveOutcome::Refusal::kNone: return WhyNotWritten(outcome.error);
    case SaveOutcome::Refusal::kNoName: return ", у текста нет имени"_cp;
    case SaveOutcome::Refusal::kLoadedInPart:
      return ", файл прочитан не полностью и не заменяется"_cp;
  }
  return {};
}

std::string Documents::WhereHeld(int holder) {
  return holder == TextWindows::kPocket ? "в кармане"_cp : "в окне "_cp + std::to_string(holder);
}

FileName Documents::NameFor(const TextWindow& window, std::string_view typed) const {
  // An unedited name keeps the path it already has instead of being resolved anew.
  return typed == window.name.typed ? window.name : Resolve(files_, typed);
}

Answer Documents::AskName(const Prompt& prompt, std::string_view value) {
  return InputLine(console_, prompt, value, params_.histories.file_names);
}

// While window 2 shows slot 4, a file known only to slot 7 gives 7 here but nothing from HolderOf.
std::optional<int> Documents::HeldBy(std::string_view path) const {
  if (const std::optional<int> holder = HolderOf(path)) return holder;
  for (int slot = TextWindows::kFirst + 1; slot <= kLastSlot; ++slot) {
    // The current slot is skipped because HolderOf has tested window 2 by its own name, which may
    // be newer than the entry in slot_files.
    if (slot != windows_.Window2Slot && IsSameFile(files_, path, windows_.slot_files[slot].path)) {
      return slot;
    }
  }
  return std::nullopt;
}

}  // namespace editor
