// The one place where the machine's time passes, and so where input arrives, where the resident
// gets its ticks, and where a program learns that the machine is closing.
#pragma once

#include <optional>

#include "platform/machine/input_devices.h"
#include "platform/machine/shared/shared_devices.h"
#include "platform/machine/world.h"

namespace platform {

class Timeline final : public Waits {
 public:
  Timeline(SharedState& state, World& world, InputDevices& input, ResidentSlot& resident)
      : state_(state), world_(world), input_(input), resident_(resident) {}

  bool WaitForInput(std::optional<Instant> deadline) override;
  void Sleep(Duration duration) override;
  // The wait of a resident that holds the program in front. It may end early; with a deadline that
  // is past it only delivers what has arrived.
  void WaitForResident(std::optional<Instant> deadline);

  // Keeps the program in front busy for as long as `goes_on` holds, at most until the deadline.
  template <typename Condition>
  void Spend(std::optional<Instant> deadline, Condition goes_on) {
    while (!Ended() && goes_on() && !IsPast(deadline)) Pass(Activity::kBusy, deadline);
  }
  // Delivers the input that has arrived, without waiting.
  void Poll() { Pass(Activity::kBusy, state_.time.Now()); }

  // Throws, like every wait for input, when the machine is closing or off.
  void CheckRunning() {
    if (Ended()) throw MachineClosing{};
  }
  // When the machine was asked to close.
  std::optional<Instant> ClosingSince() const { return closing_since_; }
  // The signal that asked for it first; a closed window counts as a hangup.
  int ClosingSignal() const { return closing_signal_; }
  // The program that is in front from now on has not been told yet.
  void ChangeProgram() { program_told_ = false; }

  void SwitchOff() { off_ = true; }
  bool IsOff() const { return off_; }
  void SwitchOn();

 private:
  void Pass(Activity activity, std::optional<Instant> deadline);
  void Deliver(const std::vector<InputEvent>& events);
  void TickResident();
  // Throws at the news that the machine is closing; true from then on.
  bool Ended();
  bool IsPast(std::optional<Instant> deadline) const;

  SharedState& state_;
  World& world_;
  InputDevices& input_;
  ResidentSlot& resident_;
  std::optional<Instant> closing_since_;
  int closing_signal_ = 0;
  bool program_told_ = false;
  bool off_ = false;
};

}  // namespace platform
