// The machine's one resident program: its ticks, its say over every key, and its picture.
#pragma once

#include <functional>

#include "platform/api/residence.h"
#include "platform/machine/shared/shared_state.h"

namespace platform {

class ResidentSlot final : public Residence {
 public:
  using Wait = std::function<void(std::optional<Instant> deadline)>;

  ResidentSlot(SharedState& state, bool can_show_pictures, Wait wait)
      : state_(state), can_show_pictures_(can_show_pictures), wait_(std::move(wait)) {}

  bool CanShowPictures() override { return can_show_pictures_; }
  bool Occupied() override { return resident_ && !leaving_; }
  void StayResident(std::unique_ptr<Resident> resident) override;
  std::optional<std::string> Send(std::string_view message) override;
  void ShowPicture(const Picture& picture) override { state_.picture.Show(picture); }
  void ShowText() override { state_.picture.Hide(); }
  void WaitForInput(std::optional<Instant> deadline) override;
  void Leave() override;

  // Nothing while the slot is empty or the resident is busy.
  std::optional<Instant> NextTick() const;
  void Tick();
  bool Swallows(const RawKey& key);

 private:
  template <typename Call>
  void Enter(Call call);
  void ScheduleTick();
  bool LeftWhileHolding() const { return holding_ && leaving_; }

  SharedState& state_;
  bool can_show_pictures_;
  Wait wait_;
  std::unique_ptr<Resident> resident_;
  Instant next_tick_{0};
  int open_calls_ = 0;
  bool holding_ = false;  // The present tick has waited for the user.
  bool leaving_ = false;
};

}  // namespace platform
