// The manager starts anew after every action, so the time from its start to its first speech is
// the lag that the user hears after each of them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "filemanager/program.h"
#include "platform/testing/test_machine.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kRuns = 11;

// Half of the names need an alias, as in a real home directory.
void FillFolder(const std::filesystem::path& folder, int file_count) {
  for (int number = 0; number < file_count; ++number) {
    const std::string stem = number % 2 ? "Отчёт за день " : "f";
    std::ofstream(folder / (stem + std::to_string(number) + ".txt"));
  }
}

// Up to the first wait for a key, which comes right after the first speech. The files of the panel
// are all marked, so that the mark list is read and matched too.
Milliseconds MedianStart(int file_count) {
  platform::testing::TestMachine machine;
  machine.Install("ZL_VANT", filemanager::Main);
  FillFolder(machine.Disk().Root(), file_count);
  machine.Run("ZL_VANT", {"key Shift+Ins", "key F4"});

  std::vector<Milliseconds> times;
  for (int run = 0; run < kRuns; ++run) {
    const Clock::time_point start = Clock::now();
    machine.Run("ZL_VANT", [&] {
      times.push_back(Clock::now() - start);
      return "key F4";
    });
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main() {
  for (const auto& [file_count, goal] : {std::pair{500, 30}, {50'000, 300}}) {
    std::printf("start to first speech, %5d files: %6.1f ms (goal: under %d)\n", file_count,
                MedianStart(file_count).count(), goal);
  }
}
