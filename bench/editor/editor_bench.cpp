// How long the editor takes over a key, a load and a save in a full text, and over splitting a
// large file. Each figure runs from a key to the editor's next wait, screen and speech included.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "editor/app/program.h"
#include "platform/testing/test_machine.h"

namespace {

using platform::testing::Steps;
using platform::testing::TestMachine;

constexpr int kRounds = 51;

double WallMs() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

double ProcessorMs() { return 1000.0 * std::clock() / CLOCKS_PER_SEC; }

std::string Lines(int count) {
  std::string text;
  for (int line = 0; line < count; ++line) text += "    Съешь ещё этих мягких булок.\n";
  return text;
}

// The median time of the last step of `round`.
double Measure(TestMachine& machine, const Steps& round, int rounds, double (*clock)()) {
  std::vector<double> times;
  std::size_t next = 0;
  double start = 0;
  machine.Run("tarlem /F1=FULL.TXT", [&]() -> std::optional<std::string> {
    if (next > 0 && next % round.size() == 0) times.push_back(clock() - start);
    if (next == rounds * round.size()) return std::nullopt;
    start = clock();
    return round[next++ % round.size()];
  });
  std::ranges::sort(times);
  return times[times.size() / 2];
}

void Report(const char* what, double ms, double goal_ms) {
  std::printf("%-44s %8.2f ms  (goal: under %g)%s\n", what, ms, goal_ms,
              ms < goal_ms ? "" : "  MISSED");
}

}  // namespace

int main() {
  TestMachine machine;
  machine.Install("tarlem", editor::Main);
  machine.Disk().Write("FULL.TXT", Lines(2000));
  machine.Disk().Write("B", Lines(310'000));

  Report("a typed key, in 2000 lines",
         Measure(machine, {"key Backspace", "type я"}, kRounds, WallMs), 2);
  Report("loading 2000 lines", Measure(machine, {"key Alt+F9", "key Enter"}, kRounds, WallMs), 20);
  Report("saving 2000 lines", Measure(machine, {"key F9", "key F9"}, kRounds, WallMs), 20);
  Report("splitting 10 MB, processor time",
         Measure(machine, {"key Alt+F9", "key Ctrl+Y", "type B", "key Enter"}, 1, ProcessorMs),
         1000);
}
