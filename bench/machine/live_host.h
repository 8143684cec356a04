// The real talkdesk, in real time, on a terminal and a sound device that the benchmark holds the
// other ends of.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// One buffer, as it was handed to the device.
struct SoundBuffer {
  Clock::time_point handed;
  Milliseconds length;
  bool audible;
};

class LiveHost {
 public:
  // Runs BenchProbe with the argument `task`; the folder is drive C:.
  LiveHost(const std::filesystem::path& folder, const std::string& task);
  LiveHost(const LiveHost&) = delete;
  LiveHost& operator=(const LiveHost&) = delete;
  // Waits for the host to end.
  ~LiveHost();

  Clock::time_point Press(char key);
  // The sound of the next while; less if the host ends.
  std::vector<SoundBuffer> Listen(Clock::duration duration);
  // Of the host and its programs together.
  Milliseconds ProcessorTime() const;

 private:
  int sound_ = -1;
  int terminal_ = -1;
  pid_t id_ = 0;
};

}  // namespace bench
