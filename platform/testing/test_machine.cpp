/*
 * Runs programs inside the test process on a whole Machine, with virtual time, scripted input and
 * throw-away drives. Each Run turns its steps into a source of script lines, lets the machine work
 * until it returns a status, and keeps the transcript as lines. The hearing methods filter those
 * lines, while the screen methods read the state shared with the machine. Disk and state last from
 * one run to the next, but the transcript starts anew.
 */
#include "platform/testing/test_machine.h"

#include <map>
#include <stdexcept>
#include <tuple>

#include "base/code_page.h"
#include "base/letters.h"
#include "platform/machine/drives/system_folder.h"
#include "platform/machine/machine.h"
#include "platform/machine/script/script_world.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/transcript_lines.h"

namespace platform::testing {
namespace {

// Run passes on the status of Machine::Operate unchanged, so a test can compare it with the public
// constant.
static_assert(kSwitchedOff == kSwitchedOffStatus);

class InProcessPrograms final : public ProgramRunner {
 public:
  void Add(std::string_view name, Program program) {
    programs_[std::string(name)] = std::move(program);
  }

  bool Has(std::string_view program) const override { return programs_.contains(program); }
  // The name must have been added, which Has tells; the result of the search is used as it is.
  std::optional<int> Run(std::string_view program, const Services& services) override {
    try {
      // Two exceptions end a program by unwinding it: closing counts as a normal end with status
      // 0, a crash as an end without status. Others pass through.
      return programs_.find(program)->second(services);
    } catch (const MachineClosing&) {
      return 0;
    } catch (const ProgramCrash&) {
      return std::nullopt;
    }
  }

 private:
  // The transparent comparison lets a string_view be looked up without making a string.
  std::map<std::string, Program, std::less<>> programs_;
};

bool IsTimed(const std::string& line) { return line.starts_with("at "); }

std::function<void(Interpreter&)> RunningLine(std::string_view command_line) {
  return [line = base::FromUtf8(command_line)](Interpreter& interpreter) {
    interpreter.RunLine(line);
  };
}

StepSource OneByOne(const Steps& steps) {
  // Steps and place belong to the closure, so a copy of this source goes on by itself, unlike one
  // from RandomKeys.
  return [steps, next = std::size_t{0}]() mutable {
    return next < steps.size() ? std::optional(steps[next++]) : std::nullopt;
  };
}

}  // namespace

// The order of the members matters: the roots need the folder, the files need the roots and the
// state, and the machine refers to nearly all of them. Destruction runs backwards, so the folder
// is removed last.
struct TestMachine::Parts {
  explicit Parts(const TestMachineOptions& options)
      : machine(*state, world, faulty_files, programs, transcript,
                {.speech = options.speech, .free_memory = [=] { return options.free_memory; }}) {
    state->time.StartVirtual(ParseLocalMoment(options.clock).value());
    std::ignore = FillSystemFolder(TALKDESK_SHARE, roots.at('C')).complete;
    std::ignore = files.ChangeDirectory("D:\\");
    // Without `running`, a machine once switched off would keep these files dead even after the
    // run has ended.
    faulty_files.SetPowerTest([this] { return running && machine.Time().IsOff(); });
  }

  // The timed steps of a whole script are known from its start; those of a StepSource, when
  // reached.
  int Operate(StepSource steps, const std::function<void(Interpreter&)>& work,
              const Steps& timed = {}) {
    // Transcript returns a reference to these lines, so what a test holds from it changes with the
    // next run.
    lines.clear();
    last_input_line = 0;
    // Each line is parsed only when it is asked for, so a bad one throws when reached and not at
    // the start.
    world.Begin([this, steps = std::move(steps)] { return Parse(steps()); });
    for (const std::string& line : timed) {
      std::vector<ScriptStep> parsed = *Parse(line);
      world.ScheduleTimedSteps(parsed);
    }
    running = true;
    const int status = machine.Operate(work);
    running = false;
    return status;
  }

  std::optional<std::vector<ScriptStep>> Parse(const std::optional<std::string>& line) {
    if (!line) return std::nullopt;
    auto steps = ParseScriptLine(*line);
    if (!steps) throw std::invalid_argument("bad script line: " + *line);
    const bool is_input = !steps->empty() && std::holds_alternative<InputStep>(steps->front());
    // Remembers how long the transcript was when the latest input was fetched. If 12 lines stood
    // there, HeardLast begins at index 12. Timed steps are parsed before `running` is set and do
    // not move the mark.
    if (is_input && running) last_input_line = lines.size();
    return steps;
  }

  void Record(const std::string& line) {
    // What a program still says while it unwinds after a switch-off is not recorded.
    if (!machine.Time().IsOff()) lines.push_back(line);
  }

  ScratchFolder folder;
  DriveRoots roots = {{'C', folder.Subfolder("c")}, {'D', folder.Subfolder("d")}};
  std::unique_ptr<SharedState> state = std::make_unique<SharedState>();
  DosFiles files{roots, state->directories};
  FaultyFiles faulty_files{files};
  TestDisk disk{files, faulty_files, roots};
  std::vector<std::string> lines;
  std::size_t last_input_line = 0;
  bool running = false;
  platform::Transcript transcript{[this](const std::string& line) { Record(line); }};
  ScriptWorld world{*state, transcript};
  InProcessPrograms programs;
  Machine machine;
};

TestMachine::TestMachine(const TestMachineOptions& options)
    : parts_(std::make_unique<Parts>(options)) {}

TestMachine::~TestMachine() = default;

void TestMachine::Install(std::string_view name, Program program) {
  parts_->programs.Add(name, std::move(program));
  // The program itself stays in memory; the file on the disk holds just a marker for its name.
  Disk().WriteBytes(std::string(kProgramDir) + base::UpperLetters(name) + ".EXE",
                    ProgramMarker(name));
}

int TestMachine::Run(std::string_view command_line, const Steps& steps) {
  Steps timed;
  Steps in_turn;
  // Lines that begin with "at " leave the sequence and are scheduled before the start; the others
  // keep their order.
  for (const std::string& step : steps) (IsTimed(step) ? timed : in_turn).push_back(step);
  const int status = parts_->Operate(OneByOne(in_turn), RunningLine(command_line), timed);
  parts_->world.LookAtTheEnd();
  return status;
}

int TestMachine::Run(std::string_view command_line, StepSource steps) {
  return parts_->Operate(std::move(steps), RunningLine(command_line));
}

int TestMachine::Run(const std::function<void(const Services&)>& code, const Steps& steps) {
  // `code` takes the place of a command line. Its steps are not sorted, so an "at" line waits for
  // its turn here.
  return parts_->Operate(OneByOne(steps), [&](Interpreter&) { code(View()); });
}

void TestMachine::SwitchOff() { parts_->machine.Time().SwitchOff(); }

const std::vector<std::string>& TestMachine::Transcript() const { return parts_->lines; }

std::vector<std::string> TestMachine::Heard() const { return HeardIn(Transcript()); }

std::vector<std::string> TestMachine::HeardLast() const {
  return HeardIn(std::span(Transcript()).subspan(parts_->last_input_line));
}

std::vector<std::string> TestMachine::Tones() const { return ItemsIn(Transcript(), "tone"); }

std::string TestMachine::Row(int row) const {
  return std::string(base::TrimRight(RowText(parts_->state->frame, row)));
}

std::string TestMachine::ScreenText() const {
  std::string text;
  // Rows count from 1, and a blank row adds just its newline.
  for (int row = 1; row <= kScreenRows; ++row) text += Row(row) + '\n';
  return text;
}

Picture TestMachine::Seen() const { return VisiblePicture(*parts_->state); }

const Services& TestMachine::View() { return parts_->machine.OwnServices(); }

TestDisk& TestMachine::Disk() { return parts_->disk; }

}  // namespace platform::testing
