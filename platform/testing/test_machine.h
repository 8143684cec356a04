// The whole machine inside a test process: the real model, interpreter and drives, with a script
// for a user and a virtual clock. All texts here are UTF-8.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/services.h"
#include "platform/testing/test_disk.h"

namespace platform::testing {

// Lines of a script: "key Alt+X", "type слово", "wait 500", "interrupt 2 Space", "screen",
// "at 300 every 250 type слово" (keys by the clock, whatever the program does), ...
using Steps = std::vector<std::string>;
// A user who decides each step when the program waits for it; nothing ends the script.
using StepSource = std::function<std::optional<std::string>()>;
using Program = std::function<int(const Services&)>;

// What Run gives when a program was still waiting at the end of the script, or was killed.
inline constexpr int kSwitchedOff = 125;

// Thrown by an installed program, it ends the program as a crash would.
struct ProgramCrash {};

struct TestMachineOptions {
  bool speech = true;
  std::string clock = "2001-03-15 10:20:30";
  std::int32_t free_memory = 512 << 20;
};

class TestMachine {
 public:
  explicit TestMachine(const TestMachineOptions& options = {});
  ~TestMachine();

  // Makes C:\TALK\NAME.EXE run `program` in this process.
  void Install(std::string_view name, Program program);

  // Runs a command line and gives the ERRORLEVEL. The machine lives on between runs, with its
  // files, screen, clock and driver settings; the transcript starts anew with each.
  int Run(std::string_view command_line, const Steps& steps = {});
  int Run(std::string_view command_line, StepSource steps);
  // The same for a piece of a program, such as a library call.
  int Run(const std::function<void(const Services&)>& code, const Steps& steps = {});

  // Kills the running program: from now on nothing reaches the disk or the transcript, and Run ends
  // at the next call that takes time.
  void SwitchOff();

  // These may also be asked from inside a StepSource.
  const std::vector<std::string>& Transcript() const;
  // The texts of the `say` lines, exactly; a backslash is not doubled.
  std::vector<std::string> Heard() const;
  // Those since the last script step that pressed, typed or clicked.
  std::vector<std::string> HeardLast() const;
  // "700 100" for each tone.
  std::vector<std::string> Tones() const;
  // A row of the screen without its trailing blanks, and all rows joined by "\n".
  std::string Row(int row) const;
  std::string ScreenText() const;

  // What a window would show.
  Picture Seen() const;

  // The machine as a program sees it: for cells, the cursor, the clock.
  const Services& View();
  TestDisk& Disk();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace platform::testing
