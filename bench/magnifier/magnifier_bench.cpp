// What the magnifier costs: for a redraw, for a key, and while nothing changes.
#include <chrono>
#include <cstdio>

#include "magnifier/drawing/painter.h"
#include "platform/testing/real_host.h"

namespace {

using namespace magnifier;
using Milliseconds = std::chrono::duration<double, std::milli>;

template <typename Work>
double TimeOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return Milliseconds(std::chrono::steady_clock::now() - start).count();
}

void Report(const std::string& what, double figure, const char* unit, double goal) {
  std::printf("%-44s %7.3f %s  (goal: under %g)%s\n", what.c_str(), figure, unit, goal,
              figure < goal ? "" : "  MISSED");
}

// The dearest scene there is: every cell filled, smooth letters, and the plain text beside them.
void MeasureRedraw(int factor) {
  constexpr int kRounds = 200;
  Scene scene = {.look = {.font_style = FontStyle::kSmooth}};
  char character = 0;
  for (platform::Cell& cell : scene.screen.cells) cell.character = ++character;
  scene.layout.SetFactor(factor);
  scene.layout.SetupSplit(SplitMode::kBottom, kScreenCells.y - 1);
  const double all = TimeOf([&] {
    for (int round = 0; round < kRounds; ++round) PaintScene(scene);
  });
  Report("full redraw at factor " + std::to_string(factor), all / kRounds, "ms", 2);
}

// How much longer real processes take over a script when the magnifier is resident.
double ExtraTime(const std::vector<std::string>& steps) {
  platform::testing::RealHost host;
  const std::vector<std::string> question = {"-c", "Dulmar ?"};
  const std::vector<std::string> both = {"-c", "KALMIREN", "-c", "Dulmar ?"};
  host.Run(question);
  return TimeOf([&] { host.Run(both, steps); }) - TimeOf([&] { host.Run(question, steps); });
}

}  // namespace

int main() {
  for (int factor = kLeastFactor; factor <= kGreatestFactor; ++factor) MeasureRedraw(factor);

  constexpr int kKeys = 5000;
  Report("key filter, down and up", ExtraTime({kKeys, "key LShift"}) / kKeys, "ms", 1);

  constexpr int kIdleMs = 600'000;
  Report("unchanged screen, share of a core",
         100 * ExtraTime({"wait " + std::to_string(kIdleMs)}) / kIdleMs, "%", 1);
}
