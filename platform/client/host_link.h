// A program's end of the wire to the host.
#pragma once

#include <memory>

#include "platform/machine/shared/link.h"

namespace platform {

class HostLink {
 public:
  template <typename... Arguments>
  void Tell(Call call, const Arguments&... arguments) {
    SendMessage(kLinkDescriptor, Message(call, arguments...));
  }

  // Throws MachineClosing when the host says so, or has gone.
  template <typename... Arguments>
  std::unique_ptr<MessageReader> Ask(Call call, const Arguments&... arguments) {
    Tell(call, arguments...);
    return AwaitAnswer();
  }

  // Answers the host's questions to a resident until the host hangs up.
  void ServeAs(Resident& resident);

 private:
  std::unique_ptr<MessageReader> AwaitAnswer();
  void AnswerHost(Answer kind, MessageReader& question);

  Resident* resident_ = nullptr;
};

}  // namespace platform
