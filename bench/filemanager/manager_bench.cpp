// The manager starts anew after every action, so the time from its start to its first speech is
// the lag that the user hears after each of them. Measured with real processes; the time that the
// host takes to start and to end by itself is taken off.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/testing/real_host.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using Steps = std::vector<std::string>;
using platform::testing::RealHost;

constexpr int kRuns = 21;

// Half of the names need an alias, as in a real home directory.
void FillHome(const RealHost& host, int file_count) {
  const std::filesystem::path home = host.Home();
  for (int number = 0; number < file_count; ++number) {
    const std::string stem = number % 2 ? "Annual report " : "f";
    std::ofstream(home / (stem + std::to_string(number) + ".txt"));
  }
}

Milliseconds TimeOf(RealHost& host, const std::string& command, const Steps& steps = {}) {
  const Clock::time_point start = Clock::now();
  host.Run({"-c", command}, steps);
  return Clock::now() - start;
}

Milliseconds TimeOfManager(RealHost& host, const Steps& steps = {}) {
  return TimeOf(host, R"(C:\TALK\ZL_VANT.EXE)", steps) - TimeOf(host, "REM");
}

// Without steps the machine stops at the first wait for a key, right after the first speech.
Milliseconds MedianStart(RealHost& host) {
  std::vector<Milliseconds> times;
  for (int run = 0; run < kRuns; ++run) times.push_back(TimeOfManager(host));
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main() {
  for (const auto& [file_count, goal] : {std::pair{500, 30}, {50'000, 300}}) {
    RealHost host;
    FillHome(host, file_count);
    // With the whole panel marked, so that the mark list is read and matched too.
    TimeOfManager(host, {"key Shift+Ins", "key F4"});
    std::printf("%5d files: start to first speech %6.1f ms (goal: under %d)\n", file_count,
                MedianStart(host).count(), goal);
    std::printf("%5d files: a run that deletes the marked ones %6.1f ms\n", file_count,
                TimeOfManager(host, {"key Shift+F8", "key Enter"}).count());
  }
}
