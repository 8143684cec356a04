#include "platform/machine/resident_slot.h"

#include "base/scoped_value.h"

namespace platform {

// Calls nest (a key is filtered while a tick waits), so a resident that leaves goes only when the
// outermost is over.
template <typename Call>
void ResidentSlot::Enter(Call call) {
  if (!Occupied()) return;
  {
    const base::ScopedValue counted(open_calls_, open_calls_ + 1);
    call();
  }
  if (leaving_ && open_calls_ == 0) resident_.reset();
}

void ResidentSlot::StayResident(std::unique_ptr<Resident> resident) {
  resident_ = std::move(resident);
  leaving_ = false;
  ScheduleTick();
}

std::optional<std::string> ResidentSlot::Send(std::string_view message) {
  std::string answer;
  Enter([&] { answer = resident_->Receive(message); });
  return answer.empty() ? std::nullopt : std::optional(answer);
}

void ResidentSlot::WaitForInput(std::optional<Instant> deadline) {
  holding_ = true;
  wait_(deadline);
}

void ResidentSlot::Leave() {
  leaving_ = true;
  ShowText();
}

std::optional<Instant> ResidentSlot::NextTick() const {
  return resident_ && open_calls_ == 0 ? std::optional(next_tick_) : std::nullopt;
}

void ResidentSlot::Tick() {
  ScheduleTick();
  const base::ScopedValue released(holding_, false);
  Enter([&] { resident_->Tick(); });
  if (LeftWhileHolding()) wait_(state_.time.Now());  // Swallows what piled up while it hung.
}

bool ResidentSlot::Swallows(const RawKey& key) {
  bool swallowed = false;
  Enter([&] { swallowed = resident_->Swallows(key); });
  // A key that was meant for its menu must not answer a question that the user has not yet seen.
  return swallowed || (key.make && LeftWhileHolding());
}

void ResidentSlot::ScheduleTick() {
  next_tick_ = std::chrono::ceil<Instant>(std::chrono::floor<Ticks>(state_.time.Now()) + Ticks(1));
}

}  // namespace platform
