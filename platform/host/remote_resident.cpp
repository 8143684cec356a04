/*
 * Puts questions to a resident in another process and, while waiting for the answer, carries out
 * the calls it makes in between. Silence or a lost link ends the process and the residence, and
 * the caller gets an empty reader.
 */
#include "platform/host/remote_resident.h"

#include <poll.h>

#include "platform/api/machine_closing.h"

namespace platform {
namespace {

// The whole machine stands still while the resident thinks.
constexpr int kPatienceMilliseconds = 3000;

}  // namespace

std::unique_ptr<MessageReader> RemoteResident::Ask(const Message& question) {
  SendMessage(process_->Link(), question);
  while (std::unique_ptr<MessageReader> message = NextMessage()) {
    const auto call = message->Take<Call>();
    // The call has been taken off, so the caller's next Take reads the answer's value.
    if (call == Call::kResidentAnswer) return message;
    Serve(call, *message);
  }
  process_->Kill();
  residence_.Leave();
  on_lost_();
  return std::make_unique<MessageReader>("");
}

std::unique_ptr<MessageReader> RemoteResident::NextMessage() {
  pollfd link = {.fd = process_->Link(), .events = POLLIN};
  // The patience starts anew with each message, so a resident that keeps calling is not given up.
  if (poll(&link, 1, kPatienceMilliseconds) == 0) return nullptr;
  std::optional<std::string> bytes = ReceiveMessage(link.fd);
  return bytes ? std::make_unique<MessageReader>(std::move(*bytes)) : nullptr;
}

void RemoteResident::Serve(Call call, MessageReader& in) {
  Answer answer = Answer::kDone;
  try {
    if (call == Call::kResidentWait) residence_.WaitForInput(in.Take<std::optional<Instant>>());
    if (call == Call::kPlay) sound_.Play(in.Take<Tone>());
    if (call == Call::kLeave) residence_.Leave();
  } catch (const MachineClosing&) {
    // Sent over the link as an answer, so that the exception does not cut Ask short.
    answer = Answer::kClosing;
  }
  if (IsAnswered(call)) SendMessage(process_->Link(), Message(answer));
}

}  // namespace platform
