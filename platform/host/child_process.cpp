/*
 * Starts a program with one end of a socket pair and the shared state under fixed descriptor
 * numbers, and keeps the other end as the link. id_ names the process still to be waited for; it
 * is 0 when the start failed or Join has collected the process. Kill, Join and the destructor rely
 * on that.
 */
#include "platform/host/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <string>
#include <utility>

#include "platform/machine/shared/link.h"

namespace platform {
namespace {

std::array<int, 2> SocketPair() {
  std::array<int, 2> sockets = {-1, -1};
  socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets.data());
  return sockets;
}

// The child's two descriptors have fixed numbers; this keeps a source out of their way.
int CopyAboveFixedNumbers(int descriptor) {
  return fcntl(descriptor, F_DUPFD_CLOEXEC, kSharedStateDescriptor + 1);
}

pid_t Spawn(std::string executable, int link, int shared_state) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, link, kLinkDescriptor);
  posix_spawn_file_actions_adddup2(&actions, shared_state, kSharedStateDescriptor);
  // Actions run in the order they were added, so the sources are closed only after both dup2 steps
  // have copied them.
  posix_spawn_file_actions_addclosefrom_np(&actions, kSharedStateDescriptor + 1);

  // The host blocks the ending signals; a child must not inherit that.
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

  std::string linked(kLinkedArgument);
  char* const arguments[] = {executable.data(), linked.data(), nullptr};
  pid_t id = 0;
  const int error = posix_spawn(&id, arguments[0], &actions, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? id : 0;
}

}  // namespace

ChildProcess::ChildProcess(const std::filesystem::path& executable, int shared_state_descriptor)
    : ChildProcess(executable, shared_state_descriptor, SocketPair()) {}

ChildProcess::ChildProcess(const std::filesystem::path& executable, int shared_state_descriptor,
                           std::array<int, 2> sockets)
    : link_(sockets[0], "socketpair") {
  // These three close when the constructor ends. The host then holds no copy of the far end, so
  // the link hangs up once the child is gone, or at once if the spawn failed.
  const OwnedDescriptor far_end(sockets[1], "socketpair");
  const OwnedDescriptor link(CopyAboveFixedNumbers(far_end.Get()), "fcntl");
  const OwnedDescriptor shared_state(CopyAboveFixedNumbers(shared_state_descriptor), "fcntl");
  id_ = Spawn(executable, link.Get(), shared_state.Get());
}

ChildProcess::~ChildProcess() { Kill(); }

void ChildProcess::Kill() {
  // Given an id of 0, kill would signal the host's whole process group.
  if (id_ != 0) kill(id_, SIGKILL);
  Join();
}

bool ChildProcess::HasHungUp() const {
  // With no events asked for, poll reports only a hang-up or an error, so unread requests do not
  // count.
  pollfd link = {.fd = Link()};
  return poll(&link, 1, 0) > 0;
}

bool ChildProcess::Join() {
  if (id_ == 0) return false;
  int status = 0;
  while (waitpid(id_, &status, 0) < 0 && errno == EINTR) continue;
  // Once collected, the number may pass to another process, which a later Kill must not hit.
  id_ = 0;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace platform
