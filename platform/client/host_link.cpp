#include "platform/client/host_link.h"

#include "platform/api/machine_closing.h"

namespace platform {

std::unique_ptr<MessageReader> HostLink::AwaitAnswer() {
  std::optional<std::string> bytes = ReceiveMessage(kLinkDescriptor);
  if (!bytes) throw MachineClosing{};
  auto answer = std::make_unique<MessageReader>(std::move(*bytes));
  if (answer->Take<Answer>() == Answer::kClosing) throw MachineClosing{};
  return answer;
}

}  // namespace platform
