#include "platform/api/run_program.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/client/remote_residence.h"
#include "platform/client/remote_services.h"

namespace platform {
namespace {

// Started from a Linux shell, a program becomes a host that runs it.
int StartOwnMachine(int argc, char** argv, Manner manner) {
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  std::vector<std::string> words = {self.parent_path() / "talkdesk"};
  if (manner == Manner::kPlainCommand) words.push_back("--plain");
  words.push_back(std::string(kProgramDir) + self.filename().string() + ".EXE");
  words.insert(words.end(), argv + 1, argv + argc);

  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  execv(arguments[0], arguments.data());
  std::perror(arguments[0]);
  return kCannotStartStatus;
}

void OnEndingSignals(void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  for (const int number : {SIGHUP, SIGINT, SIGTERM}) sigaction(number, &action, nullptr);
}

// At log-out every process gets these signals at once. The program must not die of them, but be
// told by the host in good order, so that it can keep the user's work. Without a host it learns of
// the end from its link, and has the usual time.
void PassToHost(int signal_number) {
  ucred host = {};
  socklen_t size = sizeof host;
  const int saved_errno = errno;
  getsockopt(kLinkDescriptor, SOL_SOCKET, SO_PEERCRED, &host, &size);
  if (host.pid == getppid()) {
    kill(host.pid, signal_number);
  } else {
    alarm(kClosingGrace.count());
  }
  errno = saved_errno;
}

DriveRoots TakeDrives(MessageReader& hello) {
  DriveRoots roots;
  for (const char drive : hello.Take<std::string>()) roots[drive] = hello.Take<std::string>();
  return roots;
}

int RunLinked(ProgramMain main, SharedState& state, HostLink& host) {
  const auto hello = host.Ask(Call::kHello);
  RemoteWaits waits(host);
  SharedDevices devices(state, waits);
  RemoteSpeech speech(host, hello->Take<int>());
  RemoteSound sound(host, devices.clock);
  RemoteProcess process{host, hello->Take<std::string>(), hello->Take<std::int32_t>()};
  DosFiles files(TakeDrives(*hello), state.directories);
  RemoteResidence residence(host, state.picture);

  const int code = main(devices.With(speech, sound, files, process, residence));
  if (Resident* const resident = residence.Staying()) {
    OnEndingSignals(SIG_DFL);  // It has no work to keep, and must not take the machine with it.
    host.Tell(Call::kStayResident, code);
    host.ServeAs(*resident);
  }
  return code;
}

}  // namespace

int RunProgram(int argc, char** argv, ProgramMain main, Manner manner) {
  if (argc != 2 || argv[1] != kLinkedArgument) return StartOwnMachine(argc, argv, manner);

  void* const memory = mmap(nullptr, sizeof(SharedState), PROT_READ | PROT_WRITE, MAP_SHARED,
                            kSharedStateDescriptor, 0);
  if (memory == MAP_FAILED) return kCannotStartStatus;
  if (manner == Manner::kInteractive) OnEndingSignals(PassToHost);
  prctl(PR_SET_PDEATHSIG, SIGTERM);  // No program works on unseen when its host has been killed.

  HostLink host;
  int code = 0;
  try {
    code = RunLinked(main, *static_cast<SharedState*>(memory), host);
  } catch (const MachineClosing&) {
    // The program had nothing to keep, or has kept it on the way out.
  }
  // The code goes over the wire, so that the host can tell any other end for the crash that it is.
  host.Tell(Call::kExit, code);
  return EXIT_SUCCESS;
}

}  // namespace platform
