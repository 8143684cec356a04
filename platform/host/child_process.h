// One of our programs, running as a child of the host.
#pragma once

#include <sys/types.h>

#include <array>
#include <filesystem>

#include "platform/host/descriptor.h"

namespace platform {

class ChildProcess {
 public:
  // A program that cannot be started looks like one that died at once.
  ChildProcess(const std::filesystem::path& executable, int shared_state_descriptor);
  // Kills a program that is still running.
  ~ChildProcess();

  int Link() const { return link_.Get(); }
  bool HasHungUp() const;
  // Waits for the process to end, and tells whether it ended in good order.
  bool Join();
  void Kill();

 private:
  ChildProcess(const std::filesystem::path& executable, int shared_state_descriptor,
               std::array<int, 2> sockets);

  OwnedDescriptor link_;
  pid_t id_ = 0;
};

}  // namespace platform
