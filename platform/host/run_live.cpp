// The machine for a user: in a window or a terminal, with a voice, in real time.
#include <fcntl.h>
#include <sys/file.h>

#include <future>
#include <iostream>

#include "platform/host/audio/open_loudspeaker.h"
#include "platform/host/computer.h"
#include "platform/host/ending_signals.h"
#include "platform/host/host.h"
#include "platform/host/live_world.h"
#include "platform/host/terminal/terminal_front_end.h"
#include "platform/host/window/window_front_end.h"
#include "platform/machine/shared/link.h"

namespace platform {
namespace {

// Two machines on one system folder would run each other's batch files.
class SystemFolderLock {
 public:
  explicit SystemFolderLock(const std::filesystem::path& folder)
      : folder_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), folder.c_str()) {
    if (flock(folder_.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      throw StartError(
          "another talkdesk is already running on " + folder.string() +
              "; close it, or give this one a system folder of its own with --drive C=DIR",
          "Друго+й ток деск уже+ рабо+тает.");
    }
  }

 private:
  OwnedDescriptor folder_;
};

std::unique_ptr<FrontEnd> OpenFrontEnd(FrontEndChoice choice) {
  if (choice != FrontEndChoice::kTerminal) {
    if (auto window = OpenWindowFrontEnd()) return window;
    if (choice == FrontEndChoice::kWindow) {
      throw StartError("there is no display for a window", "Нет экра+на для окна+.");
    }
  }
  if (auto terminal = OpenTerminalFrontEnd()) return terminal;
  if (choice == FrontEndChoice::kTerminal) {
    throw StartError("standard input and output are not a terminal", "Нет термина+ла.");
  }
  throw StartError("there is neither a display nor a terminal; --script runs without them",
                   "Нет ни экра+на, ни термина+ла.");
}

// Should the device stall, the desk still ends.
constexpr std::chrono::seconds kLongestLastWords{10};

int RunMachine(Host& host, LiveWorld& world) {
  return host.Run(world, [&](int link, Timeline& timeline) {
    for (bool readable = false; !readable;) {
      readable = world.AwaitReadable(link);
      timeline.Poll();
      const std::optional<Instant> closing = timeline.ClosingSince();
      if (closing && host.State().time.Now() - *closing > kClosingGrace) return false;
    }
    return true;
  });
}

int RunBesideFrontEnd(Host& host, FrontEnd& front_end, const OpenedLoudspeaker& sound) {
  std::vector<std::string> notices = host.Notices();
  if (!sound.complaint.empty()) notices.push_back(sound.complaint);
  LiveWorld world(host.State(), front_end, *sound.loudspeaker, sound.complaint.empty(),
                  std::move(notices));
  const EndingSignalWatch signals([&](int number) { world.Post(CloseRequest{number}); });
  std::packaged_task<int()> machine([&] { return RunMachine(host, world); });
  std::future<int> status = machine.get_future();
  const std::jthread machine_thread([&] {
    machine();
    // The last words, such as why a command was not run, are heard whole.
    world.LetSoundEnd(kLongestLastWords);
    front_end.Stop();
  });
  front_end.Run([&](const InputEvent& event) { world.Post(event); });
  world.Post(CloseRequest{});  // Should the display have failed, nobody can reach the machine.
  return status.get();
}

// What a program printed on leaving is still to be read once the front end has gone.
void PrintLastScreen(const Frame& frame) {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) {
    text.append(base::TrimRight(RowText(frame, row))).append("\n");
  }
  if (const std::string_view rows = base::Trim(text, "\n"); !rows.empty())
    std::cout << rows << '\n';
}

}  // namespace

int RunLive(const Options& options) {
  // First of all, so that a host that is refused has not emptied the other's transcript.
  const SystemFolderLock lock(ChooseDrives(options.drives).at('C'));
  TranscriptFile transcript(options.transcript);
  return transcript.Noting([&] {
    Host host(options, transcript);
    BlockEndingSignals();
    const OpenedLoudspeaker sound = OpenLoudspeaker();
    if (!sound.complaint.empty()) std::cerr << sound.complaint << '\n';

    host.State().time.StartReal(options.clock);
    const int status = RunBesideFrontEnd(host, *OpenFrontEnd(options.front_end), sound);
    PrintLastScreen(host.State().frame);
    // Printed once more, now that no screen stands over them.
    for (const std::string& notice : host.Notices()) std::cerr << notice << '\n';
    if (!sound.complaint.empty()) std::cerr << sound.complaint << '\n';
    transcript.Check();
    return status;
  });
}

}  // namespace platform
