/*
 * Builds the viewer as one object, runs it once and brings it to an orderly end. Main calls Work,
 * which saves the caller's screen, reads the settings, opens the documents and stays in the
 * command loop. TidyUp follows, and then TakeLeave, which is skipped when the machine is closing.
 * The parts are members of Viewer, joined by references, and those that need settings are handed
 * the same settings_ object or a field of it.
 */
#include "viewer/app/viewer.h"

#include "editor/fm/fm_driver.h"
#include "viewer/app/caller_screen.h"
#include "viewer/app/command_line.h"
#include "viewer/app/command_loop.h"
#include "viewer/app/farewell.h"

namespace viewer {
namespace {

// Owns the parts of the program and hands each the others that it uses.
class Viewer {
 public:
  explicit Viewer(const platform::Services& machine) : machine_(machine) {}

  // From the start until the user leaves. Throws FatalExit.
  void Work() {
    // Must come before ReadConfig, which clears the display and may draw error boxes.
    caller_screen_.SaveScreenCopy();
    fm::FmDriver(machine_.sound).FmInit();
    configuration_.ReadConfig(machine_.process);
    const CommandLine command_line = ParseCommandLine(machine_.process.Arguments());
    // Comes after ReadConfig, which replaces settings_ as a whole and would wipe out a value from
    // the command line.
    settings_.InvokedMemory = command_line.memory.value_or(settings_.InvokedMemory);
    if (command_line.files.empty()) return;
    // Slots count from 1 and arguments from 0, so the third file goes into slot 3. Files beyond
    // kCount are passed over silently.
    for (int i = 0; i < std::ssize(command_line.files) && i < WindowSlots::kCount; ++i) {
      const base::DosError error = slots_.Open(i + 1, command_line.files[i]);
      if (Failed(error)) {
        // One document that fails to open ends the program, even if others before it did open.
        throw IsMissing(error) ? FatalExit::kNoSuchDocument : FatalExit::kDocumentUnreadable;
      }
    }
    help_.Open(files_);
    painter_.DrawScreen();
    voice_.Say("загру+жено."_cp);
    loop_.Run(command_line.start_reading);
  }

  // Keeps the last positions and leaves no temporary file. It neither speaks nor waits.
  void TidyUp() {
    slots_.CloseAll();
    input_.ShowPointer(false);
    caller_screen_.RestoreScreenCopy();
  }

  void TakeLeave(std::optional<FatalExit> reason) {
    const Farewell farewell = FarewellFor(reason);
    // TidyUp has already put the caller's screen back, so these lines land on that screen.
    machine_.process.PrintLine();
    for (const std::string& line : farewell.lines) machine_.process.PrintLine(line);
    machine_.process.PrintLine();
    if (!farewell.spoken.empty()) voice_.Say(farewell.spoken);
    // The settings are saved on an ordinary leave only, not after a fatal exit.
    if (reason || !settings_.AutoSave) return;
    // WriteConfig may draw error boxes, so the cursor is put back below the farewell afterwards.
    const Position cursor = display_.Cursor();
    configuration_.WriteConfig();
    display_.MoveCursor(cursor);
  }

 private:
  // Members are built in the order of declaration. The initialisers below read machine_, so it
  // stays first.
  const platform::Services& machine_;
  platform::Files& files_ = machine_.files;
  // Holds its built-in defaults while the parts below are built. The stored values arrive with
  // ReadConfig.
  ViewerSettings settings_;

  Display display_{machine_.screen, machine_.clock, settings_};
  Input input_{machine_.keyboard, machine_.mouse, machine_.clock, display_, settings_};
  Sounds sounds_{machine_.sound, machine_.clock, settings_};
  Voice voice_{machine_, sounds_, settings_};
  Ui ui_{display_, input_, voice_, sounds_};
  HelpViewer help_{ui_};
  WidgetKit kit_{ui_, help_, settings_.CycleObj};
  FileQuestions questions_{kit_, files_};
  CallerScreen caller_screen_{display_, files_};

  MemoryGauge memory_{machine_.process, files_, settings_};
  LineDecoder decoder_{files_, settings_};
  DocumentLoader loader_{ui_, files_, memory_, decoder_, settings_, machine_.clock.RandomSeed()};
  WindowSlots slots_{loader_, files_, settings_};
  WindowPainter painter_{display_, slots_, memory_, settings_};

  AlarmClock alarms_{ui_, machine_.clock, settings_};
  LineSpeaker speaker_{ui_, settings_};
  LineMoves line_moves_{ui_, slots_, speaker_, settings_};
  CursorMoves cursor_moves_{ui_, slots_, settings_};
  ContinuousReader reader_{ui_, slots_, painter_, speaker_, line_moves_, alarms_, settings_};
  ReadingTime reading_time_{ui_, alarms_, settings_};

  Configuration configuration_{ui_, files_, decoder_, settings_};
  QuickSettings quick_settings_{ui_, configuration_, questions_, decoder_, settings_};
  SettingsDialogs dialogs_{kit_, files_, memory_, configuration_, settings_};
  BlockMarks block_marks_{voice_};
  BookmarkCommands bookmarks_{kit_, files_, questions_, settings_};
  Dictionary dictionary_{kit_, files_, memory_};
  HelpCommands help_commands_{kit_};
  Search search_{kit_, files_, settings_.Search};
  Statistics statistics_{kit_, files_, reading_time_};
  StatusReports reports_{voice_, slots_, machine_.clock, memory_, settings_};
  TextExport export_{ui_, files_, questions_};
  WindowCommands window_commands_{kit_, slots_, painter_, questions_};

  // The loop and the groups need each other, so loop_ is handed over here before it is built. The
  // reference must not be used until loop_ exists.
  CommandGroups groups_{slots_,         loop_,       block_marks_,    bookmarks_,
                        configuration_, reader_,     cursor_moves_,   dictionary_,
                        help_commands_, line_moves_, speaker_,        quick_settings_,
                        reading_time_,  search_,     dialogs_,        statistics_,
                        reports_,       export_,     window_commands_};
  CommandLoop loop_{kit_, groups_, memory_, painter_, alarms_, decoder_, settings_};
};

}  // namespace

int Main(const platform::Services& machine) {
  // Stands outside the try block because the handlers and the farewell still need it.
  Viewer viewer(machine);
  std::optional<FatalExit> reason;
  try {
    viewer.Work();
  } catch (const FatalExit fatal) {
    reason = fatal;
  } catch (const platform::MachineClosing&) {
    // Positions are still kept when the machine closes, but there is no farewell and no saving of
    // settings.
    viewer.TidyUp();
    throw;
  }
  viewer.TidyUp();
  viewer.TakeLeave(reason);
  return 0;
}

}  // namespace viewer
