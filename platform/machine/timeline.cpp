#include "platform/machine/timeline.h"

#include <algorithm>
#include <utility>

#include "base/scoped_value.h"

namespace platform {
namespace {

// A resident's death shows only when it is next spoken to, so its waits end at least this often.
constexpr Duration kRollCallPeriod{100};

}  // namespace

bool Timeline::WaitForInput(std::optional<Instant> deadline) {
  for (;;) {
    // Keys typed before the window closed are still the user's text.
    if (!off_ && (input_.TakeChange() || state_.keys.Peek())) return true;
    CheckRunning();
    if (IsPast(deadline)) return false;
    Pass(Activity::kWaitingForInput, deadline);
  }
}

void Timeline::Sleep(Duration duration) {
  Spend(state_.time.Now() + duration, [] { return true; });
}

void Timeline::WaitForResident(std::optional<Instant> deadline) {
  CheckRunning();
  if (IsPast(deadline)) return Poll();
  const Instant roll_call = state_.time.Now() + kRollCallPeriod;
  Pass(Activity::kWaitingForInput, std::min(roll_call, deadline.value_or(roll_call)));
}

void Timeline::SwitchOn() {
  off_ = false;
  closing_since_.reset();
}

void Timeline::Pass(Activity activity, std::optional<Instant> deadline) {
  const std::optional<Instant> tick = resident_.NextTick();
  if (tick) deadline = std::min(*tick, deadline.value_or(*tick));
  try {
    Deliver(world_.Pass(activity, deadline));
  } catch (const SwitchedOff&) {
    off_ = true;
    throw;
  }
  if (IsPast(tick)) TickResident();
}

void Timeline::Deliver(const std::vector<InputEvent>& events) {
  for (const InputEvent& event : events) {
    input_.Deliver(event);
    const auto* close = std::get_if<CloseRequest>(&event);
    if (close && !closing_since_) {
      closing_since_ = state_.time.Now();
      closing_signal_ = close->signal;
    }
  }
}

void Timeline::TickResident() {
  // If the machine closes meanwhile the resident lets go, and the program has yet to be told.
  const base::ScopedValue told(program_told_, false);
  try {
    resident_.Tick();
  } catch (const MachineClosing&) {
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
