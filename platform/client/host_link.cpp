/*
 * Receives the host's messages and, while a call waits for its answer, serves the questions to the
 * resident that come in between. So a resident can make calls of its own from inside Tick and
 * still be asked about keys. Questions need resident_, which ServeAs sets before its loop.
 */
#include "platform/client/host_link.h"

#include "platform/api/machine_closing.h"

namespace platform {

void HostLink::ServeAs(Resident& resident) {
  resident_ = &resident;
  while (std::optional<std::string> bytes = ReceiveMessage(kLinkDescriptor)) {
    MessageReader question(std::move(*bytes));
    AnswerHost(question.Take<Answer>(), question);
  }
}

std::unique_ptr<MessageReader> HostLink::AwaitAnswer() {
  while (std::optional<std::string> bytes = ReceiveMessage(kLinkDescriptor)) {
    auto message = std::make_unique<MessageReader>(std::move(*bytes));
    const auto kind = message->Take<Answer>();
    if (kind == Answer::kDone) return message;
    if (kind == Answer::kClosing) break;
    AnswerHost(kind, *message);
  }
  // Reached on a closing notice and also when no further message can be received.
  throw MachineClosing{};
}

void HostLink::AnswerHost(Answer kind, MessageReader& question) {
  Message answer(Call::kResidentAnswer);
  try {
    if (kind == Answer::kTick) resident_->Tick();
    if (kind == Answer::kFilterKey) answer.Add(resident_->Swallows(question.Take<RawKey>()));
    if (kind == Answer::kReceive) answer.Add(resident_->Receive(question.Take<std::string>()));
  } catch (const MachineClosing&) {
    // The resident lets go of the program in front, whose turn it is to be told.
  }
  // A question cut short by MachineClosing is still answered, but without a value.
  SendMessage(kLinkDescriptor, answer);
}

}  // namespace platform
