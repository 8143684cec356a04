// How long a large book keeps the user waiting, and how much memory it takes.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "platform/testing/test_machine.h"
#include "viewer/app/viewer.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kLineMoves = 201;

void WriteBook(const std::filesystem::path& path, int megabytes) {
  const std::string line = "Было это давно, и никто уже не помнил, как всё началось.\r\n"_cp;
  std::ofstream book(path, std::ios::binary);
  for (std::size_t size = 0; size < megabytes * 1'000'000u; size += line.size()) book << line;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

// The time from the start, and from each step, until the viewer waits again.
std::vector<Milliseconds> TimeSteps(platform::testing::TestMachine& machine,
                                    const platform::testing::Steps& steps) {
  std::vector<Milliseconds> times;
  Clock::time_point start = Clock::now();
  machine.Run("MURAVEL BOOK.TXT", [&]() -> std::optional<std::string> {
    times.push_back(Clock::now() - start);
    start = Clock::now();
    return times.size() <= steps.size() ? std::optional(steps[times.size() - 1]) : std::nullopt;
  });
  return times;
}

void Measure(int megabytes) {
  platform::testing::TestMachine machine;
  machine.Install("MURAVEL", viewer::Main);
  WriteBook(machine.Disk().Root() / "book.txt", megabytes);
  const int scale = megabytes / 10;

  const auto search = TimeSteps(machine, {"key F7", "type никогда", "key Enter"});
  std::printf("%3d MB open:   %7.1f ms (goal: under %d)\n", megabytes, search.front().count(),
              300 * scale);
  std::printf("%3d MB memory: %7.1f MB (goal: under %d)\n", megabytes, PeakMegabytes(), 20 * scale);
  std::printf("%3d MB search: %7.1f ms (goal: under %d)\n", megabytes, search.back().count(),
              300 * scale);

  // Writing the book to a file reads every line as search does, so it should take about as long.
  const auto write = TimeSteps(machine, {"key F2", "type COPY.TXT", "key Enter"});
  std::printf("%3d MB write:  %7.1f ms, %.1f times the search (goal: at most 3)\n", megabytes,
              write.back().count(), write.back() / search.back());

  // More than the way to the driver: the whole line is spoken and the window drawn.
  platform::testing::Steps steps(kLineMoves, "key Down");
  steps.front() = "key Ctrl+A";
  auto moves = TimeSteps(machine, steps);
  std::sort(moves.begin(), moves.end());
  std::printf("%3d MB move:   %7.2f ms (goal: under 2)\n", megabytes,
              moves[moves.size() / 2].count());
}

}  // namespace

int main() {
  for (const int megabytes : {10, 100}) Measure(megabytes);
}
