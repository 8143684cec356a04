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

void ResidentSlot::Leave() {
  leaving_ = true;
  ShowText();
}

std::optional<Instant> ResidentSlot::NextTick() const {
  return resident_ && open_calls_ == 0 ? std::optional(next_tick_) : std::nullopt;
}

void ResidentSlot::Tick() {
  ScheduleTick();
  Enter([&] { resident_->Tick(); });
}

bool ResidentSlot::Swallows(const RawKey& key) {
  bool swallowed = false;
  Enter([&] { swallowed = resident_->Swallows(key); });
  return swallowed;
}

void ResidentSlot::ScheduleTick() {
  next_tick_ = std::chrono::ceil<Instant>(std::chrono::floor<Ticks>(state_.time.Now()) + Ticks(1));
}

}  // namespace platform
