#include "platform/machine/script/script_world.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "platform/painter/painter.h"

namespace platform {
namespace {

// A desktop keyboard's usual auto-repeat: the first repeat after 660 ms, then 25 a second.
constexpr Duration kRepeatDelay{660};
constexpr Duration kRepeatInterval{40};

void SavePicture(const Picture& picture, const std::string& linux_path) {
  std::ofstream file(linux_path, std::ios::binary);
  if (!(file << EncodePpm(picture)).flush()) {
    throw std::runtime_error("cannot write the picture " + linux_path);
  }
}

}  // namespace

Picture VisiblePicture(const SharedState& state) {
  return state.picture.shown ? state.picture.pixels : Paint(state.VisibleFrame());
}

void ScriptWorld::Begin(Script script) {
  script_ = std::move(script);
  steps_.clear();
  interrupts_.clear();
  held_.reset();
  no_step_before_ = state_.time.Now();
}

void ScriptWorld::LookAtTheEnd() {
  while (const std::optional<ScriptStep> step = NextStep()) Look(*step);
}

std::vector<InputEvent> ScriptWorld::Pass(Activity activity, std::optional<Instant> deadline) {
  if (!interrupting_.empty()) return std::exchange(interrupting_, {});
  if (activity == Activity::kWaitingForInput) {
    return at_next_wait_.empty() ? TakeSteps(deadline) : std::exchange(at_next_wait_, {});
  }
  if (!deadline) return {};
  if (auto change = HeldKeyChange(*deadline)) return *change;
  state_.time.AdvanceTo(*deadline);
  return {};
}

void ScriptWorld::Say(const Utterance&) {
  for (InterruptStep& interrupt : interrupts_) {
    if (--interrupt.utterances_to_go > 0) continue;
    interrupting_.insert(interrupting_.end(), interrupt.events.begin(), interrupt.events.end());
  }
  std::erase_if(interrupts_, [](const InterruptStep& step) { return step.utterances_to_go == 0; });
}

std::optional<ScriptStep> ScriptWorld::NextStep() {
  while (steps_.empty()) {
    const auto more = script_ ? script_() : std::nullopt;
    if (!more) return std::nullopt;
    steps_.assign(more->begin(), more->end());
  }
  ScriptStep step = std::move(steps_.front());
  steps_.pop_front();
  return step;
}

void ScriptWorld::StartHolding(const HoldStep& hold) {
  const Instant now = state_.time.Now();
  held_ = HeldKey{hold.repeat, now + kRepeatDelay, now + hold.duration, hold.ups};
  no_step_before_ = held_->release;
}

std::optional<std::vector<InputEvent>> ScriptWorld::HeldKeyChange(Instant limit) {
  if (!held_ || std::min(held_->next_repeat, held_->release) > limit) return std::nullopt;
  if (held_->release <= held_->next_repeat) {
    state_.time.AdvanceTo(held_->release);
    return std::exchange(held_, std::nullopt)->ups;
  }
  state_.time.AdvanceTo(held_->next_repeat);
  held_->next_repeat += kRepeatInterval;
  return std::vector<InputEvent>{held_->repeat};
}

std::vector<InputEvent> ScriptWorld::TakeSteps(std::optional<Instant> deadline) {
  for (;;) {
    const Instant limit = deadline ? std::min(*deadline, no_step_before_) : no_step_before_;
    if (auto change = HeldKeyChange(limit)) return *change;
    if (deadline && *deadline <= no_step_before_) {
      state_.time.AdvanceTo(*deadline);
      return {};
    }
    state_.time.AdvanceTo(no_step_before_);

    const std::optional<ScriptStep> step = NextStep();
    if (!step) throw SwitchedOff{};
    if (const auto* input = std::get_if<InputStep>(&*step)) {
      at_next_wait_ = input->at_next_wait;
      return input->events;
    }
    if (const auto* hold = std::get_if<HoldStep>(&*step)) {
      StartHolding(*hold);
      return hold->downs;
    }
    if (const auto* wait = std::get_if<WaitStep>(&*step)) {
      no_step_before_ = state_.time.Now() + wait->duration;
    } else if (const auto* interrupt = std::get_if<InterruptStep>(&*step)) {
      interrupts_.push_back(*interrupt);
    } else {
      Look(*step);
    }
  }
}

void ScriptWorld::Look(const ScriptStep& step) {
  if (std::holds_alternative<ScreenStep>(step)) transcript_.Screen(state_.frame);
  if (const auto* picture = std::get_if<PictureStep>(&step)) {
    SavePicture(VisiblePicture(state_), picture->linux_path);
  }
}

}  // namespace platform
