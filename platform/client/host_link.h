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

 private:
  std::unique_ptr<MessageReader> AwaitAnswer();
};

}  // namespace platform
