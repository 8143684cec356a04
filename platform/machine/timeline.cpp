#include "platform/machine/timeline.h"

#include <utility>

namespace platform {

bool Timeline::WaitForInput(std::optional<Instant> deadline) {
  for (;;) {
    // Keys typed before the window closed are still the user's text.
    if (!off_ && (input_.TakeChange() || state_.keys.Peek())) return true;
    if (Ended()) throw MachineClosing{};
    if (IsPast(deadline)) return false;
    Pass(Activity::kWaitingForInput, deadline);
  }
}

void Timeline::Sleep(Duration duration) {
  Spend(state_.time.Now() + duration, [] { return true; });
}

void Timeline::SwitchOn() {
  off_ = false;
  closing_since_.reset();
}

void Timeline::Pass(Activity activity, std::optional<Instant> deadline) {
  try {
    for (const InputEvent& event : world_.Pass(activity, deadline)) {
      input_.Deliver(event);
      if (std::holds_alternative<CloseRequest>(event) && !closing_since_) {
        closing_since_ = state_.time.Now();
      }
    }
  } catch (const SwitchedOff&) {
    off_ = true;
    throw;
  }
}

bool Timeline::Ended() {
  if (off_) throw SwitchedOff{};
  if (closing_since_ && !std::exchange(program_told_, true)) throw MachineClosing{};
  return closing_since_.has_value();
}

bool Timeline::IsPast(std::optional<Instant> deadline) const {
  return deadline && state_.time.Now() >= *deadline;
}

}  // namespace platform
