/*
 * Runs the host as a child process on a pseudo-terminal, with its sound written into a pipe, and
 * times what comes back. The constructor forks: the child turns into the host, and the parent
 * keeps the terminal, the read end of the pipe and the process id. Press puts a key into the
 * terminal, and Listen then gathers the sound. Nothing is read between two calls of Listen, so
 * sound that waits in the pipe gets the time of its reading, not of its writing.
 */
#include "bench/machine/live_host.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <span>
#include <stdexcept>

#include "base/text.h"
#include "platform/host/audio/samples.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

[[noreturn]] void BecomeHost(const std::filesystem::path& folder, const std::string& task,
                             int sound) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  // The pipe's ends close on exec, but a descriptor made by dup does not, so this copy is the one
  // that the host can still open by its number.
  setenv("SDL_DISKAUDIOFILE", ("/dev/fd/" + std::to_string(dup(sound))).c_str(), 1);
  setenv("LD_PRELOAD", UNBUFFERED_WRITES, 1);
  execl(TALKDESK_BIN "/talkdesk", "talkdesk", "--terminal", "--drive",
        ("C=" + folder.string()).c_str(), "C:\\BENCH.EXE", task.c_str(), nullptr);
  _exit(EXIT_FAILURE);
}

SoundBuffer Describe(std::span<const platform::Sample> samples) {
  return {.handed = Clock::now(),
          .length = 1s * static_cast<double>(samples.size()) / platform::kSampleRate,
          .audible = std::ranges::any_of(samples, [](int sample) { return sample != 0; })};
}

}  // namespace

LiveHost::LiveHost(const std::filesystem::path& folder, const std::string& task) {
  std::ofstream(folder / "BENCH.EXE") << "talkdesk program BenchProbe\n";
  int pipe_ends[2];
  if (pipe2(pipe_ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  id_ = forkpty(&terminal_, nullptr, nullptr, nullptr);
  if (id_ < 0) throw std::runtime_error("no terminal");
  if (id_ == 0) BecomeHost(folder, task, pipe_ends[1]);
  // With a write end left open here, reading would never report the end of the sound after the
  // host has gone.
  close(pipe_ends[1]);
  sound_ = pipe_ends[0];
}

LiveHost::~LiveHost() {
  // Keeps both channels drained while the host finishes, since a full pipe or terminal would block
  // it before it could exit.
  Listen(1min);
  close(terminal_);
  close(sound_);
  waitpid(id_, nullptr, 0);
}

Clock::time_point LiveHost::Press(char key) {
  const Clock::time_point now = Clock::now();
  if (write(terminal_, &key, 1) != 1) throw std::runtime_error("the host has gone");
  return now;
}

std::vector<SoundBuffer> LiveHost::Listen(Clock::duration duration) {
  std::vector<SoundBuffer> buffers;
  platform::Sample block[4096];
  for (const auto end = Clock::now() + duration; Clock::now() < end;) {
    pollfd watched[] = {{.fd = sound_, .events = POLLIN}, {.fd = terminal_, .events = POLLIN}};
    poll(watched, std::size(watched), 1);
    if (watched[0].revents) {
      // One read counts as one buffer, which holds as long as the host flushes each one and this
      // loop comes round quickly.
      const ssize_t size = read(sound_, block, sizeof block);
      if (size <= 0) break;
      buffers.push_back(Describe(std::span(block).first(size / sizeof block[0])));
    }
    if (watched[1].revents && read(terminal_, block, sizeof block) <= 0) break;
  }
  return buffers;
}

Milliseconds LiveHost::ProcessorTime() const {
  Milliseconds total{0};
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::optional<int> process = base::ParseInt(entry.path().filename().string());
    clockid_t clock{};
    timespec used{};
    // forkpty makes the child the leader of a new session, so its id picks out the host and the
    // programs started under it.
    if (process && getsid(*process) == id_ && clock_getcpuclockid(*process, &clock) == 0 &&
        clock_gettime(clock, &used) == 0) {
      total += used.tv_sec * 1s + used.tv_nsec * 1ns;
    }
  }
  return total;
}

}  // namespace bench
