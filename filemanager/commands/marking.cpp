#include "filemanager/commands/marking.h"

#include "base/code_page.h"
#include "filemanager/commands/exact_paths.h"
#include "filemanager/dialogs/questions.h"
#include "filemanager/state/program_files.h"
#include "speech/numbers.h"
#include "speech/phrases.h"

namespace filemanager {

using enum MarkList::Addition;

void Marking::SyncCursorLine() {
  LineBuffer& panel = panels_.Active();
  const std::optional<std::string> path = panels_.PathOf(panel.CursorLine);
  if (!panel.IsMarked(panel.CursorLine)) {
    if (path) marks_.RemoveMark(*path);
    return;
  }
  // A line that names no item is refused as silently as one that is listed.
  const MarkList::Addition addition = path ? marks_.AddMark(*path) : kListedAlready;
  panel.SetMarked(panel.CursorLine, addition == kAdded);
  panels_.ActiveView().Show();
  if (addition != kListedAlready) Report(addition);
}

void Marking::SyncPanel() { panels_.Active().AllMarked() ? MarkPanel() : UnmarkPanel(); }

// All of the panel or none of it.
void Marking::MarkPanel() {
  for (const std::string& path : PanelPaths()) {
    if (marks_.AddMark(path) != kNoRoom) continue;
    Report(kNoRoom);
    panels_.ActiveView().ToggleAllMarks();
    return UnmarkPanel();
  }
  Report(kAdded);
}

void Marking::UnmarkPanel() {
  for (const std::string& path : PanelPaths()) marks_.RemoveMark(path);
}

void Marking::Report(MarkList::Addition addition) {
  if (addition == kNoRoom) return console_.voice.SayMessage("Спи+сок фа+йлов перепо+лнен!"_cp);
  SayOrdinal(console_.voice, marks_.Count(), R"(\ый)"_cp);
}

std::vector<std::string> Marking::PanelPaths() {
  std::vector<std::string> paths;
  for (int line = kFirstItemLine; line <= panels_.Active().LineCount(); ++line) {
    if (const auto path = panels_.PathOf(line)) paths.push_back(*path);
  }
  return paths;
}

void Marking::ClearAll() {
  const Question question{
      .title = marks_.Count() == 1 ? " метку снять?"_cp : " метки снять?"_cp,
      .prompt = "Вы уверены, что эти метки  "_cp,
      .answer_line = " на файлах и подкаталогах вам больше не понадобятся? "_cp};
  if (!YesNoDialog(console_, question)) return;
  marks_.Clear();
  panels_.ClearPanelMarks();
  console_.voice.SayMessage("Снял!"_cp);
}

void Marking::RestoreUsed() {
  const Question question{.title = " Востановить  метки?"_cp,
                          .prompt = " Хотите ли вы востановить метки  "_cp,
                          .answer_line = " использованные в прошлой операции? "_cp};
  if (!YesNoDialog(console_, question)) return;
  // The file also names what the operation deleted or moved away; only what is there comes back.
  MarkList used;
  LoadMarkList(files_, used, kUsedMarksFile);
  const std::vector<std::string> paths = used.Paths();
  ExactPaths exact(files_, paths);
  for (const std::string& path : paths) {
    if (!exact.IsGone(path)) marks_.AddMark(path);
  }
  panels_.RestorePanelMarks();
  SayOrdinal(console_.voice, marks_.Count(), "");
}

void Marking::SayMarkCount() {
  speech::Engine& voice = console_.voice;
  const int files = marks_.FileCount();
  const int directories = marks_.DirectoryCount();
  voice.SayMessage(marks_.Count() == 1 ? "поме+чен"_cp : "поме+чено"_cp);
  if (files == 0) return SayCount(voice, directories, R"(м \подкатало+г\\а\ов\.)"_cp);
  SayCount(voice, files, R"(м \фа+йл\\а\ов\ )"_cp);
  if (directories > 0) SayCount(voice, directories, R"(м / и  \подкатало+г\\а\ов\.)"_cp);
}

void Marking::SayMarkedSize() {
  std::int64_t total = 0;
  const std::vector<std::string> paths = marks_.Paths();
  ExactPaths exact(files_, paths);
  for (const std::string& path : paths) {
    if (IsDirectoryMark(path)) continue;
    const auto file = files_.Open(exact.Of(path), platform::OpenMode::kRead);
    if (file) total += (*file)->Size().ValueOr(0);
  }
  console_.voice.SayMessage("объё+м поме+ченых фа+йлов:"_cp);
  SaySize(console_.voice, total);
}

}  // namespace filemanager
