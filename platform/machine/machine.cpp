#include "platform/machine/machine.h"

#include <algorithm>
#include <tuple>

#include "base/code_page.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr Tone LayoutTone(Layout layout) {
  switch (layout) {
    case Layout::kEnglish: return {.hertz = 1320, .duration = 60ms};
    case Layout::kRussian: return {.hertz = 440, .duration = 60ms};
    case Layout::kUkrainian: return {.hertz = 770, .duration = 60ms};
  }
  return {};
}

std::string CrashMessage(std::string_view program) {
  return "Програ+мма "_cp + std::string(program) + " заверши+лась с оши+бкой."_cp;
}

// 0 when the screen is blank.
int LastRowInUse(const Screen& screen) {
  for (int row = kScreenRows; row >= 1; --row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      if (const char c = screen.At({column, row}).character; c != ' ' && c != '\0') return row;
    }
  }
  return 0;
}

// A message that nobody hears stands this long, unless a key comes first.
constexpr Duration kReadingTime = 3s;

// Below all that the program left, or else on the last row, so that nothing scrolls away and the
// user can still read it. What is printed next begins on the row below it. Gives the row.
int ShowBelowAll(Screen& screen, std::string_view line) {
  const int row = std::min(LastRowInUse(screen) + 1, kScreenRows);
  screen.Fill({1, row}, {kScreenColumns, row}, Cell{});
  screen.PutText({1, row}, line, kPlainAttribute);
  screen.SetCursorShape(CursorShape::kUnderline);
  screen.MoveCursor({1, row + 1});
  return row;
}

}  // namespace

Machine::Machine(SharedState& state, World& world, Files& files, ProgramRunner& runner,
                 Transcript& transcript, MachineOptions options)
    : state_(state),
      files_(files),
      runner_(runner),
      transcript_(transcript),
      free_memory_(std::move(options.free_memory)),
      resident_(state, world.CanShowPictures(),
                [this](std::optional<Instant> deadline) { timeline_.WaitForResident(deadline); }),
      input_(state, resident_, [this](Layout layout) { AnnounceLayout(layout); }),
      timeline_(state, world, input_, resident_),
      devices_(state, timeline_),
      speech_(options.speech, state, input_, timeline_, world, transcript),
      sound_(devices_.clock, world, transcript),
      console_(devices_.screen, devices_.keyboard, sound_),
      unredirected_(options.streams.value_or(StandardStreams{&console_, &console_})),
      streams_(unredirected_),
      interpreter_(files, streams_, *this),
      own_process_(*this, ""),
      own_services_(devices_.With(speech_, sound_, files, own_process_, resident_)) {}

int Machine::Operate(const std::function<void(Interpreter&)>& work) {
  timeline_.SwitchOn();
  timeline_.ChangeProgram();
  try {
    work(interpreter_);
  } catch (const MachineClosing&) {
    // The rest of the work is dropped.
  } catch (const SwitchedOff&) {
    timeline_.SwitchOff();
  }
  sound_.Silence();
  if (timeline_.IsOff()) return kSwitchedOffStatus;
  // What was being done may not have been finished or saved, so closing is never a success.
  if (timeline_.ClosingSince()) return kSignalledStatus + timeline_.ClosingSignal();
  return interpreter_.Status();
}

std::optional<int> Machine::Launch(std::string_view program, std::string_view command_tail) {
  if (!runner_.Has(program)) return std::nullopt;
  Breathe();
  state_.message_row = 0;  // The program may draw over it.
  ProgramProcess process(*this, command_tail);
  devices_.mouse.Reset();
  const std::optional<int> ending =
      runner_.Run(program, devices_.With(speech_, sound_, files_, process, resident_));
  if (timeline_.IsOff()) throw SwitchedOff{};

  const int code = ending ? *ending & 0xFF : kCrashedErrorLevel;
  timeline_.ChangeProgram();
  devices_.mouse.ShowPointer(false);
  sound_.Silence();
  transcript_.Exit(program, code);
  if (!ending && !timeline_.ClosingSince()) ReportCrash(program);
  return code;
}

void Machine::Alert(std::string_view message) {
  unredirected_.PrintLine(base::WithoutStress(message));
  Speak(message);
}

void Machine::Speak(std::string_view message) {
  // What was typed ahead for the program must neither silence this nor reach the next one.
  devices_.keyboard.FlushKeys();
  speech_.Speak(message);
}

void Machine::Breathe() {
  if (!timeline_.IsOff()) timeline_.Poll();
  timeline_.CheckRunning();
}

void Machine::AnnounceLayout(Layout layout) { sound_.Announce(LayoutTone(layout)); }

void Machine::ReportCrash(std::string_view program) {
  const std::string message = CrashMessage(program);
  if (unredirected_.output != &console_) {
    unredirected_.PrintLine(base::WithoutStress(message));
    return Speak(message);
  }
  state_.message_row = ShowBelowAll(devices_.screen, base::WithoutStress(message));
  Speak(message);
  // The next program would draw over it at once.
  if (!speech_.Heard()) LetItBeRead();
}

void Machine::LetItBeRead() {
  timeline_.Spend(state_.time.Now() + kReadingTime, [this] { return !state_.keys.Peek(); });
  devices_.keyboard.FlushKeys();
}

void Machine::ReportLostResident(std::string_view program) {
  transcript_.Exit(program, kCrashedErrorLevel);
  speech_.Announce(CrashMessage(program));
}

std::optional<std::string> Machine::ProgramProcess::Environment(std::string_view name) const {
  return machine_.interpreter_.Variable(name);
}

void Machine::ProgramProcess::Print(std::string_view text) {
  // As under DOS, a program is not told what becomes of its standard output.
  std::ignore = machine_.streams_.output->Write(text);
}

std::optional<int> Machine::ProgramProcess::Run(std::string_view path,
                                                std::string_view command_tail) {
  const std::optional<int> code = machine_.interpreter_.RunProgram(path, command_tail);
  // The code of a program that the closing cut short must not be taken for the user's answer.
  machine_.timeline_.CheckRunning();
  return code;
}

}  // namespace platform
