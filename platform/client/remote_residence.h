// A program's side of staying resident. platform/host/remote_resident.cpp is the host's.
#pragma once

#include "platform/api/residence.h"
#include "platform/client/host_link.h"
#include "platform/machine/shared/shared_state.h"

namespace platform {

// Questions and waits go to the host over the link, pictures straight through SharedPicture. Ask
// blocks until the host answers and may throw MachineClosing; Leave only sends.
class RemoteResidence final : public Residence {
 public:
  RemoteResidence(HostLink& host, SharedPicture& picture) : host_(host), picture_(picture) {}

  bool CanShowPictures() override { return host_.Ask(Call::kCanShowPictures)->Take<bool>(); }
  bool Occupied() override { return host_.Ask(Call::kOccupied)->Take<bool>(); }
  void StayResident(std::unique_ptr<Resident> resident) override {
    // Nothing is sent yet: RunLinked looks at Staying after the program's main has returned, then
    // tells the host and begins to serve.
    resident_ = std::move(resident);
  }
  std::optional<std::string> Send(std::string_view message) override {
    return host_.Ask(Call::kSendToResident, message)->Take<std::optional<std::string>>();
  }
  void ShowPicture(const Picture& picture) override { picture_.Show(picture); }
  void ShowText() override { picture_.Hide(); }
  void WaitForInput(std::optional<Instant> deadline) override {
    // The answer is not read, but it must be awaited: Swallows is called from within this wait.
    host_.Ask(Call::kResidentWait, deadline);
  }
  void Leave() override { host_.Tell(Call::kLeave); }

  // Null unless the program has asked to stay.
  Resident* Staying() const { return resident_.get(); }

 private:
  HostLink& host_;
  SharedPicture& picture_;
  std::unique_ptr<Resident> resident_;
};

}  // namespace platform
