/*
 * Starts a program, serves its calls one at a time until it announces its exit code, and then
 * either waits for its end or hands the living process to a RemoteResident.
 */
#include "platform/host/child_programs.h"

#include "platform/host/call_server.h"
#include "platform/host/remote_resident.h"

namespace platform {

ChildPrograms::ChildPrograms(std::filesystem::path folder, int shared_state_descriptor,
                             DriveRoots drives, AwaitCall await_call, ResidentLost on_resident_lost)
    : folder_(std::move(folder)),
      shared_state_descriptor_(shared_state_descriptor),
      drives_(std::move(drives)),
      await_call_(std::move(await_call)),
      on_resident_lost_(std::move(on_resident_lost)) {}

bool ChildPrograms::Has(std::string_view program) const {
  return access((folder_ / program).c_str(), X_OK) == 0;
}

std::optional<int> ChildPrograms::Run(std::string_view program, const Services& services) {
  auto child = std::make_unique<ChildProcess>(folder_ / program, shared_state_descriptor_);
  CallServer server(services, drives_, *child);
  while (!server.ExitCode()) {
    std::optional<std::string> request;
    if (await_call_(child->Link())) request = ReceiveMessage(child->Link());
    // Leaving here destroys the child object, which kills the process if it is still running.
    if (!request) return std::nullopt;
    if (const auto answer = server.Serve(std::move(*request))) SendMessage(child->Link(), *answer);
  }
  // The announced code counts only if the process itself then exits with status 0; a crash after
  // the announcement gives nullopt.
  if (!server.StaysResident()) return child->Join() ? server.ExitCode() : std::nullopt;

  // The callback outlives this call, so it holds its own copy of the name; it also holds this
  // object, which must outlive the resident.
  services.residence.StayResident(std::make_unique<RemoteResident>(
      std::move(child), services.residence, services.sound,
      [this, name = std::string(program)] { on_resident_lost_(name); }));
  return server.ExitCode();
}

}  // namespace platform
