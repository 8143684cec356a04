// A resident that lives in a process of its own. When that dies or stops answering, it leaves.
#pragma once

#include <functional>
#include <memory>

#include "platform/api/residence.h"
#include "platform/api/sound.h"
#include "platform/host/child_process.h"
#include "platform/machine/shared/link.h"

namespace platform {

class RemoteResident final : public Resident {
 public:
  using Lost = std::function<void()>;

  RemoteResident(std::unique_ptr<ChildProcess> process, Residence& residence, Sound& sound,
                 Lost on_lost)
      : process_(std::move(process)),
        residence_(residence),
        sound_(sound),
        on_lost_(std::move(on_lost)) {}

  void Tick() override { Ask(Message(Answer::kTick)); }
  bool Swallows(const RawKey& key) override {
    return Ask(Message(Answer::kFilterKey, key))->Take<bool>();
  }
  std::string Receive(std::string_view message) override {
    return Ask(Message(Answer::kReceive, message))->Take<std::string>();
  }

 private:
  // Serves the resident's own calls until it has answered. One that has gone answers with zeros.
  std::unique_ptr<MessageReader> Ask(const Message& question);
  std::unique_ptr<MessageReader> NextMessage();
  void Serve(Call call, MessageReader& in);

  std::unique_ptr<ChildProcess> process_;
  Residence& residence_;
  Sound& sound_;
  Lost on_lost_;
};

}  // namespace platform
