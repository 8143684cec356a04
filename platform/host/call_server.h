// Carries out on the machine the calls that a program sends over the wire.
// platform/client/remote_services.h makes them.
#pragma once

#include <optional>

#include "platform/api/services.h"
#include "platform/host/child_process.h"
#include "platform/machine/drives/dos_files.h"
#include "platform/machine/shared/link.h"

namespace platform {

class CallServer {
 public:
  CallServer(const Services& services, const DriveRoots& drives, const ChildProcess& program)
      : services_(services), drives_(drives), program_(program) {}

  // The answer, for a call that gets one.
  std::optional<Message> Serve(std::string request);
  // Set once the program has said that it ends.
  std::optional<int> ExitCode() const { return exit_code_; }
  bool StaysResident() const { return stays_resident_; }

 private:
  void CarryOut(Call call, MessageReader& in, Message& out);
  bool WaitForInput(std::optional<Instant> deadline);
  void Greet(Message& out);
  void ReadInput(std::size_t size, Message& out);

  const Services& services_;
  const DriveRoots& drives_;
  const ChildProcess& program_;
  std::optional<int> exit_code_;
  bool stays_resident_ = false;
};

}  // namespace platform
