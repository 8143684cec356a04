/*
 * Keeps the list of marked paths in step with the marks that the panels show, and speaks its
 * counts and sizes. The panel leads: SyncCursorLine and SyncPanel read marks that have already
 * changed there and carry them into marks_, and when the list has no room they take them off the
 * panel again. ClearAll and RestoreUsed go the other way and bring the panels into line with the
 * list. Work on the whole list makes one ExactPaths for all its paths, which spares a directory
 * reading for each mark.
 */
#include "filemanager/commands/marking.h"

#include <algorithm>
#include <iterator>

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
  // Only a new entry leaves the line marked; a full list, a path listed already and a line without
  // a path all clear it.
  panel.SetMarked(panel.CursorLine, addition == kAdded);
  panels_.ActiveView().Show();
  if (addition != kListedAlready) Report(addition);
}

void Marking::SyncPanel() { panels_.Active().AllMarked() ? MarkPanel() : UnmarkPanel(); }

// All of the panel or none of it.
void Marking::MarkPanel() {
  for (const std::string& path : PanelPaths()) {
    // A path listed already counts as success here, since the panel may have been partly marked
    // before.
    if (marks_.AddMark(path) != kNoRoom) continue;
    Report(kNoRoom);
    // All lines are marked at this point, so toggling clears them. UnmarkPanel then drops all the
    // panel's paths from the list, including those marked earlier.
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
  // Speaks the length of the whole list, not what was just added: with 3 marks set before, marking
  // a panel of 5 other items says 8.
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
  // The panels hold marks of their own, which would still show after the list is emptied.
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
  // Loaded into a list of its own, so that paths can be checked before they join marks_. Marks set
  // since the operation stay.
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
  const std::vector<std::string> paths = marks_.Paths();
  const std::vector<std::string> present = PresentPaths(paths);
  const auto directories = static_cast<int>(std::ranges::count_if(present, IsDirectoryMark));
  const int files = static_cast<int>(present.size()) - directories;
  if (present.empty()) {
    voice.SayMessage("Поме+ченных фа+йлов и подкатало+гов нет."_cp);
  } else {
    voice.SayMessage(present.size() == 1 ? "поме+чен"_cp : "поме+чено"_cp);
    if (files == 0) {
      SayCount(voice, directories, R"(м \подкатало+г\\а\ов\.)"_cp);
    } else {
      SayCount(voice, files, R"(м \фа+йл\\а\ов\ )"_cp);
      if (directories > 0) SayCount(voice, directories, R"(м / и  \подкатало+г\\а\ов\.)"_cp);
    }
  }
  // With 5 marks of which 2 have gone, the counts above cover 3 and this one says 2.
  SayGoneCount(paths.size() - present.size());
}

void Marking::SayMarkedSize() {
  std::int64_t total = 0;
  const std::vector<std::string> paths = marks_.Paths();
  ExactPaths exact(files_, paths);
  std::size_t gone = 0;
  for (const std::string& path : paths) {
    if (exact.IsGone(path)) {
      ++gone;
    } else if (!IsDirectoryMark(path)) {
      // The exact path spares a search of the directories for each file. A file that cannot be
      // opened or measured adds nothing to the total, and directories are left out of it.
      const auto file = files_.Open(exact.Of(path), platform::OpenMode::kRead);
      if (file) total += (*file)->Size().ValueOr(0);
    }
  }
  console_.voice.SayMessage("объё+м поме+ченых фа+йлов:"_cp);
  SaySize(console_.voice, total);
  SayGoneCount(gone);
}

std::vector<std::string> Marking::PresentPaths(const std::vector<std::string>& paths) {
  // Given all the paths at once, it reads each of their directories together; one object per path
  // would read the same directory again and again.
  ExactPaths exact(files_, paths);
  std::vector<std::string> present;
  std::ranges::copy_if(paths, std::back_inserter(present),
                       [&](const std::string& path) { return !exact.IsGone(path); });
  return present;
}

// Counts of marks tell only what is there; what has gone since it was marked is told apart.
void Marking::SayGoneCount(std::size_t gone) {
  if (gone == 0) return;
  console_.voice.SayMessage("Пропа+вших ме+ток: "_cp);
  SayNumber(console_.voice, static_cast<double>(gone));
}

}  // namespace filemanager
