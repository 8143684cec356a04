// How quickly the machine answers, measured from outside: from the byte that a terminal sends to
// the samples that the sound device gets.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "bench/machine/live_host.h"
#include "platform/testing/scratch_folder.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr int kPresses = 100;

void Report(const char* what, double figure, double goal, const char* unit = "ms") {
  std::printf("%-46s %7.2f %-2s  (goal: %g or less)%s\n", what, figure, unit, goal,
              figure <= goal ? "" : "  MISSED");
}

// Takes the value at a rounded-down rank, without interpolation: of 100 times, percent 95 gives
// index 99 * 95 / 100 = 94, the 95th smallest. An empty list makes at() throw.
double Percentile(std::vector<Milliseconds> times, int percent) {
  std::ranges::sort(times);
  return times.at((times.size() - 1) * percent / 100).count();
}

// Needs silence before the press, because speech that is still sounding would count as the answer.
// It listens for the full time even after the first audible buffer.
Milliseconds TimeToSound(LiveHost& host, Clock::duration listening) {
  const Clock::time_point pressed = host.Press('a');
  const std::vector<SoundBuffer> sound = host.Listen(listening);
  const auto first = std::ranges::find(sound, true, &SoundBuffer::audible);
  if (first == sound.end()) throw std::runtime_error("the key was not answered");
  return first->handed - pressed;
}

// Needs speech under way. The probe gives no line for Space, so the silence that follows comes
// from the cut alone.
Milliseconds TimeToSilence(LiveHost& host, Clock::duration listening) {
  const Clock::time_point pressed = host.Press(' ');
  const std::vector<SoundBuffer> sound = host.Listen(listening);
  const auto silence = std::find_if(sound.rbegin(), sound.rend(), [](auto b) { return b.audible; });
  // base() of the reverse iterator is the buffer after the last audible one. With audible,
  // audible, silent, silent it is the third; if the last buffer is still audible it is end(), and
  // there was no silence to time.
  if (silence.base() == sound.end()) throw std::runtime_error("the key did not cut the speech");
  return silence.base()->handed - pressed;
}

void MeasureKeys(LiveHost& host) {
  std::vector<Milliseconds> to_sound, to_silence;
  for (int i = 0; i < kPresses; ++i) {
    // Uneven, so that the presses fall on every phase of the device's beat.
    const Clock::duration listening = 100ms + i % 23 * 1ms;
    // The order matters: the first call leaves the probe speaking for the second to cut, and the
    // second leaves the silence that the next round starts from.
    to_sound.push_back(TimeToSound(host, listening));
    to_silence.push_back(TimeToSilence(host, listening));
  }
  Report("key to first audible sample, median", Percentile(to_sound, 50), 10);
  Report("key to first audible sample, 95th percentile", Percentile(to_sound, 95), 20);
  Report("key to silence, 95th percentile", Percentile(to_silence, 95), 20);
}

void MeasureIdling(LiveHost& host) {
  constexpr auto kWhile = 5s;
  const Milliseconds before = host.ProcessorTime();
  std::vector<Milliseconds> lengths;
  for (const SoundBuffer& buffer : host.Listen(kWhile)) lengths.push_back(buffer.length);
  Report("audio buffer", Percentile(lengths, 50), 12);
  // Processor time over real time: 50 ms used in 5 s is 1 %.
  Report("idle machine, share of a core", (host.ProcessorTime() - before) / kWhile * 100, 1, "%");
}

void MeasureCalls(const std::filesystem::path& folder) {
  // The temporary is destroyed at the end of this statement, and its destructor waits for the
  // process, so the figures are complete before they are read below.
  LiveHost(folder, "measure").Listen(1min);
  double peeks = 0, writes = 0, start = 0;
  if (!(std::ifstream(folder / "FIGURES.TXT") >> peeks >> writes >> start)) {
    throw std::runtime_error("the probe left no figures");
  }
  Report("a child program, from start to end", start, 10);
  Report("a million PeekKey calls", peeks, 100);
  Report("a million cell writes", writes, 100);
}

}  // namespace
}  // namespace bench

int main() {
  const platform::testing::ScratchFolder folder;
  bench::MeasureCalls(folder.Path());
  bench::LiveHost host(folder.Path(), "echo");
  // Lets the host start up and takes away its first sounds, so that they are not mistaken for the
  // answer to a key.
  host.Listen(std::chrono::seconds(1));
  bench::MeasureKeys(host);
  bench::MeasureIdling(host);
  // Esc ends the probe's echo loop; without it the destructor would listen for its full minute.
  // The folder is declared before the host and so outlives it.
  host.Press('\x1B');
}
