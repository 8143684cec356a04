#include "platform/host/child_programs.h"

#include "platform/host/call_server.h"
#include "platform/host/child_process.h"

namespace platform {

ChildPrograms::ChildPrograms(std::filesystem::path folder, int shared_state_descriptor,
                             DriveRoots drives, AwaitCall await_call)
    : folder_(std::move(folder)),
      shared_state_descriptor_(shared_state_descriptor),
      drives_(std::move(drives)),
      await_call_(std::move(await_call)) {}

bool ChildPrograms::Has(std::string_view program) const {
  return access((folder_ / program).c_str(), X_OK) == 0;
}

std::optional<int> ChildPrograms::Run(std::string_view program, const Services& services) {
  ChildProcess child(folder_ / program, shared_state_descriptor_);
  CallServer server(services, drives_);
  while (!server.ExitCode()) {
    std::optional<std::string> request;
    if (await_call_(child.Link())) request = ReceiveMessage(child.Link());
    if (!request) return std::nullopt;
    if (const auto answer = server.Serve(std::move(*request))) SendMessage(child.Link(), *answer);
  }
  return child.Join() ? server.ExitCode() : std::nullopt;
}

}  // namespace platform
