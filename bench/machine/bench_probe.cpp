// The program that the machine's benchmark runs. Its one argument says what to do:
//   echo     speak a line for each key but Space, until Esc
//   measure  time the calls, and leave the milliseconds in FIGURES.TXT
// Without an argument it ends at once.
#include <chrono>
#include <string>

#include "base/code_page.h"
#include "platform/api/run_program.h"

namespace {

using namespace platform;

// Without stops or pauses, so that silence can only mean that it was cut.
constexpr std::string_view kLine =
    "МА+МА МЫ+ЛА РА+МУ И ЛЕ+НА МА+ЛО Е+ЛА МАЛИ+НУ А У НИ+НЫ И ЮЛИ НО+ВОЕ МЫЛО,"_cp;

template <typename Action>
double MillisecondsFor(int times, Action action) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < times; ++i) action(i);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void Echo(const Services& machine) {
  for (Key key; (key = machine.keyboard.WaitForKey().Meaning()) != Key::kEsc;) {
    if (key == Key::kSpace) continue;
    machine.screen.Teletype(kLine);
    machine.speech.Speak(kLine);
  }
}

DosError Measure(const Services& machine) {
  constexpr int kMillion = 1'000'000, kStarts = 200;
  const double peeks = MillisecondsFor(kMillion, [&](int) { machine.keyboard.PeekKey(); });
  const double writes = MillisecondsFor(kMillion, [&](int i) {
    machine.screen.Put({i % kScreenColumns + 1, i % kScreenRows + 1}, {static_cast<char>(i)});
  });
  const double starts =
      MillisecondsFor(kStarts, [&](int) { machine.process.Run("C:\\BENCH.EXE", "").value(); });
  return machine.files.Save("C:\\FIGURES.TXT", std::to_string(peeks) + ' ' +
                                                   std::to_string(writes) + ' ' +
                                                   std::to_string(starts / kStarts));
}

int Main(const Services& machine) {
  const std::string task = machine.process.CommandTail();
  if (task == "echo") Echo(machine);
  return task == "measure" && Failed(Measure(machine)) ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) { return RunProgram(argc, argv, Main); }
