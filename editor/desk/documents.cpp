#include "editor/desk/documents.h"

#include <utility>

namespace editor {
namespace {

using base::Failed;

constexpr int kNewTextLines = 3;
constexpr int kOpenedNewTextLines = 2;

void Fill(TextWindow& window, const FileName& name, LineStore text, const LoadResult& result) {
  window.name = name;
  window.incomplete_source = result.Incomplete() ? name.path : "";
  window.text.TakeLines(std::move(text));
  window.frame.ScrollColumn = 0;
  window.SearchHit = false;
}

}  // namespace

bool Documents::LoadWindowFile(TextWindow& window, const FileName& name) {
  LineStore text;
  const LoadResult result = name.IsEmpty() ? LoadResult() : LoadTextFile(files_, name.path, text);
  if (name.IsEmpty() || (result.NotRead() && text.Count() == 0)) text.StartNewText(kNewTextLines);
  Fill(window, name, std::move(text), result);
  window.frame.Title = " Файл "_cp + name.typed;
  UseUsualFormat(window.text);
  ReportLoad(result, name);
  if (result.NotRead() && IsBlank(window.text.LineText(1))) {
    MessageBox(console_, "Начинаем новый текст "_cp);
  }
  return result.status == LoadStatus::kLoaded;
}

Documents::Opened Documents::OpenChosenFile(TextWindow& window, const FileName& name) {
  if (name.IsEmpty()) return Opened::kNothing;
  RememberInHistory(params_.histories.file_names, name.typed);
  LineStore text;
  const LoadResult result = LoadTextFile(files_, name.path, text);
  if (result.status == LoadStatus::kMissing) text.StartNewText(kOpenedNewTextLines);
  if (result.status != LoadStatus::kUnreadable) Fill(window, name, std::move(text), result);
  ReportLoad(result, name);

  if (result.status == LoadStatus::kUnreadable) return Opened::kNothing;
  if (result.status == LoadStatus::kMissing) MessageBox(console_, "Начинаем новый текст "_cp);
  const bool cut_reported = result.line_cut || result.status == LoadStatus::kNoCharacters;
  const bool whole = result.TooLarge() ? Split(window, cut_reported) : !result.NotRead();
  return whole ? Opened::kWhole : Opened::kWithTrouble;
}

bool Documents::Split(TextWindow& window, bool cut_reported) {
  const FileName name = window.name;
  const SplitResult result = SplitLargeFile(
      files_, name.path, [&](int piece) { MessageBox(console_, std::to_string(piece)); });
  if (result.status == SplitResult::kUnreadable) ReportLoad({LoadStatus::kUnreadable}, name);
  if (result.status == SplitResult::kPieceFailed) {
    MessageBox(console_, "Невозможно создать файл "_cp + PieceName(name.typed, result.pieces + 1));
  }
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
  if (result.status == LoadStatus::kNoLines) ReportShortage(Room::kNoLines);
  if (result.status == LoadStatus::kNoCharacters || result.line_cut) {
    ReportShortage(Room::kNoCharacters);
  }
}

void Documents::ReportShortage(Room room) {
  MessageBox(console_, room == Room::kNoLines ? "Не хватает строк для вводимого файла"_cp
                                              : "Не хватает места для вводимого файла"_cp);
}

void Documents::UseUsualFormat(LineStore& text) const {
  text.format.line_length = params_.parameters.ULineLen;
  text.format.paragraph_threshold = params_.parameters.UOtsAbz;
  text.format.lines_per_page = params_.parameters.UNLS;
}

bool Documents::Save(TextWindow& window, const FileName& name) {
  if (name.IsEmpty() || IsSameFile(files_, name.path, window.incomplete_source)) return false;
  std::string backup = BackupName(name.path);
  if (IsSameFile(files_, backup, name.path) || IsWindowFile(backup)) backup.clear();
  if (Failed(SaveTextFile(files_, window.text, name.path, backup))) return false;
  if (IsSameFile(files_, name.path, window.name.path)) window.text.NoteSaved();
  return true;
}

void Documents::SaveIfChanged(TextWindow& window, bool without_asking) {
  if (!window.text.unsaved) return;
  if (without_asking) {
    const bool saved = Save(window, window.name);
    console_.speech.SendSpeech(saved ? "Есть"_cp : "Ошибка сохранения, проверьте имя файла"_cp);
    if (saved) return;
  }
  std::string title = " хотите сохранить? "_cp;
  while (AskYesNo(console_, {title, "В файл "_cp + window.name.typed + " вносились изменения "_cp,
                             "Записать файл,  Ввод да, искейп нет"_cp})) {
    if (Save(window, window.name)) {
      MessageBox(console_, " Записан файл "_cp + window.name.typed);
      return;
    }
    const Answer answer =
        AskName({"ошибка записи, проверьте имя файла"_cp, " Невозможно записать файл. Введите"_cp,
                 " новое имя файла   "_cp, 15},
                window.name.typed);
    if (answer.Given()) window.name = NameFor(window, answer.text);
    title = " хотите сохранить?"_cp;
  }
}

bool Documents::WriteWorkCopy(TextWindow& window) {
  const std::string copy = WorkCopyPath(window);
  if (window.name.IsEmpty() || IsWindowFile(copy)) return false;
  if (Failed(SaveTextFile(files_, window.text, copy))) return false;
  window.text.uncopied = false;
  return true;
}

void Documents::DeleteWorkCopy(const FileName& name) {
  const std::string copy = WorkCopyName(name.path);
  if (name.IsEmpty() || IsSameFile(files_, copy, name.path) || IsWindowFile(copy)) return;
  if (files_.IsFile(copy)) (void)files_.Delete(copy);
}

void Documents::Rescue(TextWindow& window) {
  const std::string copy = WorkCopyPath(window);
  if (window.text.unsaved && !IsWindowFile(copy)) (void)SaveTextFile(files_, window.text, copy);
}

std::string Documents::WorkCopyPath(const TextWindow& window) const {
  if (!window.name.IsEmpty()) return WorkCopyName(window.name.path);
  return std::string(platform::kProgramDir) +
         (&window == &windows_.first ? "NONAME1.RAB" : "NONAME2.RAB");
}

FileName Documents::NameFor(const TextWindow& window, std::string_view typed) const {
  return typed == window.name.typed ? window.name : Resolve(files_, typed);
}

Answer Documents::AskName(const Prompt& prompt, std::string_view value) {
  return InputLine(console_, prompt, value, params_.histories.file_names);
}

bool Documents::IsWindowFile(std::string_view path) const {
  return IsSameFile(files_, path, windows_.first.name.path) ||
         IsSameFile(files_, path, windows_.second.name.path);
}

}  // namespace editor
