/*
 * Sets up the screen, runs one Manager and returns the chosen action as the exit code.
 */
#include "filemanager/program.h"

#include <tuple>

#include "filemanager/manager.h"
#include "filemanager/state/program_files.h"

namespace filemanager {
namespace {

ExitCode ManagerMain(const platform::Services& machine, const Console& console) {
  Manager manager(machine, console);
  try {
    const std::optional<ExitRequest> request = manager.BrowseDirectories();
    // Nothing is suspended here, so the saved state and marks stay as they were.
    if (!request) return ExitCode::kLeave;
    manager.Suspend(request->code);
    // Suspend has already saved the user's directory, so this change affects what follows the run,
    // not the place to come back to.
    if (request->on_program_drive) std::ignore = machine.files.ChangeDirectory(ProgramDrive());
    return request->code;
  } catch (const platform::MachineClosing&) {
    // Closing the window is leaving too: the place and the marks are kept.
    manager.Suspend(ExitCode::kLeave);
    throw;
  }
}

}  // namespace

int Main(const platform::Services& machine) {
  ConsoleOwner console(machine);
  windows::InitScreen(machine.screen, platform::CursorShape::kHidden);
  const ExitCode code = ManagerMain(machine, console.Get());
  windows::RestoreScreen(machine.screen);
  return static_cast<int>(code);
}

}  // namespace filemanager
