/*
 * Runs one session at the panels. The constructor restores state, directory and marks;
 * BrowseDirectories then reads the directory and feeds keys through Handle until an Outcome other
 * than Stay comes back. An exit request counts only once its batch text is saved; a failed save is
 * spoken instead. The panels hold references to the state and the mark list, so a change made here
 * is seen there. Suspend comes last, once BrowseDirectories has returned or been broken off.
 */
#include "filemanager/manager.h"

#include <tuple>

#include "base/text_lines.h"
#include "filemanager/batch/action_batches.h"
#include "filemanager/commands/voice_commands.h"
#include "filemanager/dialogs/help_text.h"
#include "filemanager/lists/signals.h"
#include "filemanager/state/program_files.h"
#include "speech/numbers.h"

namespace filemanager {
namespace {

using platform::DosError;

struct HelpKey {
  Key key;
  int line;
};

constexpr HelpKey kHelpKeys[] = {
    {Key::kF1, kIntroductionLine},
    {Shift(Key::kF1), kFunctionKeysLine},
    {Ctrl(Key::kF1), kQuickReportsLine},
};

void DrawBackground(platform::Screen& screen) {
  constexpr platform::Attribute kYellow = 14;
  constexpr platform::Attribute kWhite = 15;
  constexpr std::pair<std::string_view, std::string_view> kKeyHints[] = {
      {" Alt-X", " - Выход в DOS,"_cp}, {" F1", " - помощь "_cp}, {" F10", " - меню "_cp}};

  screen.PutText({32, 2}, "ZELVANT COMMANDER", kYellow);
  screen.MoveCursor({1, platform::kScreenRows});
  for (const auto& [key, meaning] : kKeyHints) {
    screen.Teletype(key, kYellow);
    screen.Teletype(meaning, kWhite);
  }
  screen.MoveCursor({1, 1});
}

}  // namespace

// Members are built in the header's order, so files_ is ready when LoadManagerState needs it, and
// marks_ exists before panels_ takes a reference to it. A copied Manager would have panels that
// still work on the first one's state.
Manager::Manager(const platform::Services& machine, const Console& console)
    : console_(console),
      files_(machine.files),
      free_memory_(machine.process.FreeMemory()),
      state_(LoadManagerState(files_)),
      panels_(console, files_, state_, marks_),
      help_(console),
      commands_(machine, console, help_, state_, panels_, marks_) {
  ApplySpeechRate(console_.voice, state_.SpeechRate);
  // A user who comes back after leaving must never meet a silent program.
  console_.voice.Settings().SpeechOn = state_.SavedSpeechOn || state_.StateCode == kAnnouncePath;
  ReturnToSavedDirectory();
  LoadMarks();
}

// The cursor comes back to the directory that it was on, or that a command put under it, such as
// one that the last run renamed.
void Manager::ReturnToSavedDirectory() {
  if (!Failed(files_.ChangeDirectory(EnterablePath(state_.CurrentDir)))) return;
  // DirName belongs to the lost directory, so it goes. CurrentDir may stay stale: Panels::Read
  // replaces it with the directory that is really current, even if the change to the drive's root
  // fails too.
  state_.DirName.clear();
  std::ignore = files_.ChangeDirectory(EnterablePath(ProgramDrive()));
  state_.DirsActive = true;
  state_.StateCode = kAnnouncePath;
}

void Manager::LoadMarks() {
  if (free_memory_ > kMarkListCapacity.Bytes()) return LoadMarkList(files_, marks_, kMarksFile);
  // The object is replaced in place, so the panels' reference stays good. MarkList::Clear keeps
  // the capacity of no lines later on.
  marks_ = MarkList({.lines = 0});
  console_.voice.SayMessage("Нет па+мяти для спи+ска фа+йлов! "_cp);
}

std::optional<ExitRequest> Manager::BrowseDirectories() {
  DrawBackground(console_.screen);
  // An outcome that is neither a request nor a failure just leads to another reading. After a
  // final choice a failed save ends the loop, and the caller gets nothing.
  while (!final_choice_ && panels_.Read(free_memory_)) {
    Outcome outcome = PanelLoop();
    if (const auto* request = std::get_if<ExitRequest>(&outcome)) {
      const DosError error = files_.Save(InProgramDir(kBatchFile), base::JoinLines(request->batch));
      if (!Failed(error)) return *request;
      // This overwrites the variant that request points into, so request must not be used below.
      outcome = WriteFailure{error};
    }
    if (const auto* failure = std::get_if<WriteFailure>(&outcome)) {
      console_.voice.SayMessage("Невозмо+жно записа+ть кома+ндный файл. оши+бка "_cp);
      SayNumber(console_.voice, static_cast<int>(failure->error));
    }
  }
  return std::nullopt;
}

Outcome Manager::PanelLoop() {
  EnterPanel();
  while (true) {
    Outcome outcome = Handle(panels_.ActiveView().WaitForKey());
    if (!std::holds_alternative<Stay>(outcome)) return outcome;
  }
}

void Manager::EnterPanel() {
  LineBuffer& panel = panels_.Active();
  ListView view = panels_.ActiveView();
  panel.CursorColumn = 1;
  view.Show();
  if (panel.CursorLine >= kFirstItemLine) {
    console_.voice.SayMessage(state_.DirsActive ? "Подкатало+г "_cp : "Файл"_cp);
  }
  console_.voice.SayMessage(panel.CursorText());
  view.SignalMark();
}

Outcome Manager::Handle(Key key) {
  if (key == platform::Alt('X')) return Leave();
  if (key == Key::kEnter && !state_.DirsActive && state_.FilesLine >= kFirstItemLine) {
    return RunSelectedFile();
  }
  if (key == Key::kTab) return SwitchPanels();
  if (const HelpKey* help = FindBinding(kHelpKeys, key)) return ShowHelp(help->line);

  // In a panel F6 copies; in the other lists it reads aloud.
  if (key != Key::kF6) panels_.ActiveView().ListViewKeys(key);
  panels_.NoteCursors();
  return commands_.ManagerCommand(key);
}

Outcome Manager::Leave() {
  final_choice_ = true;
  console_.voice.SayMessage("Досвида+ния!"_cp);
  return GoodbyeBatch();
}

Outcome Manager::RunSelectedFile() {
  final_choice_ = true;
  return OpenBatch(state_.FileName, CurrentPlaces(files_));
}

Outcome Manager::SwitchPanels() {
  state_.DirsActive = !state_.DirsActive;
  console_.voice.PlayTone(kOtherPanelTone);
  EnterPanel();
  return Stay{};
}

Outcome Manager::ShowHelp(int line) {
  help_.ShowHelp(line);
  console_.voice.SayMessage(state_.DirsActive ? "Подкатало+г "_cp + state_.DirName
                                              : "Файл "_cp + state_.FileName);
  state_.StateCode = kAnnounceName;
  return Stay{};
}

void Manager::Suspend(ExitCode code) {
  state_.StateCode = static_cast<int>(code);
  state_.SavedSpeechOn = console_.voice.Settings().SpeechOn;
  std::ignore = SaveManagerState(files_, state_);
  // The used marks are saved before they are cleared. With three marks, kUsedMarksFile gets the
  // heading and three paths, and kMarksFile then gets the heading alone. Other exit codes carry
  // the list on to the next run.
  if (UsesMarks(code)) {
    std::ignore = SaveMarkList(files_, marks_, kUsedMarksFile);
    marks_.Clear();
  }
  std::ignore = SaveMarkList(files_, marks_, kMarksFile);
}

}  // namespace filemanager
