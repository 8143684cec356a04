/*
 * Plays a script to the machine as if it were the user, on a clock that moves only as far as the
 * next event or deadline. Pass is the centre: it hands out due input, or lets time go by and gives
 * none. While the program waits for input, TakeSteps draws on the script; while it is busy, only
 * interrupts, timed keys and a held key get through. Begin must come first, since it sets the
 * moment from which timed steps are counted.
 */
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
// About what a voice at the usual tempo takes: to start and pause at the closing comma, which even
// a text of blanks has, and for each letter.
constexpr Duration kUtteranceStart{100};
constexpr Duration kSpokenCharacter{70};

Duration SpeakingTime(std::string_view text) {
  // Blanks and commas cost nothing extra: "yes, no" has five sounds and takes 100 + 5 * 70 = 450
  // ms.
  const auto sounds = std::ranges::count_if(text, [](char c) { return c != ' ' && c != ','; });
  return kUtteranceStart + kSpokenCharacter * sounds;
}

void SavePicture(const Picture& picture, const std::string& linux_path) {
  std::ofstream file(linux_path, std::ios::binary);
  // Flushing before the test brings a failed write to light here; the stream's destructor would
  // hide it.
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
  no_step_before_ = begun_ = speech_ends_ = state_.time.Now();
  timed_.clear();
  speech_takes_time_ = false;
}

void ScriptWorld::ScheduleTimedSteps(std::vector<ScriptStep>& steps) {
  // The predicate also does the work: it schedules each timed step as it marks it for removal, and
  // the other steps keep their order.
  std::erase_if(steps, [this](const ScriptStep& step) {
    const auto* timed = std::get_if<TimedStep>(&step);
    if (timed) Schedule(*timed);
    return timed != nullptr;
  });
}

// A moment that has passed when the step is reached is now.
void ScriptWorld::Schedule(const TimedStep& step) {
  timed_.emplace(std::max(begun_ + step.after_start, state_.time.Now()), step.events);
  // From the first timed step on, speech lasts on the clock, so that keys can fall in the middle
  // of it.
  speech_takes_time_ = true;
}

std::optional<std::vector<InputEvent>> ScriptWorld::TimedKeys(Instant limit) {
  if (timed_.empty() || timed_.begin()->first > limit) return std::nullopt;
  auto first = timed_.extract(timed_.begin());
  // The clock may already have passed this moment, and it must not be set back.
  state_.time.AdvanceTo(std::max(first.key(), state_.time.Now()));
  return std::move(first.mapped());
}

bool ScriptWorld::Speaking() const {
  return !interrupting_.empty() || state_.time.Now() < speech_ends_;
}

// Runs through what the script has left, for its screens and pictures; Look ignores the other
// kinds of step.
void ScriptWorld::LookAtTheEnd() {
  while (const std::optional<ScriptStep> step = NextStep()) Look(*step);
}

std::vector<InputEvent> ScriptWorld::Pass(Activity activity, std::optional<Instant> deadline) {
  if (!interrupting_.empty()) return std::exchange(interrupting_, {});
  if (activity == Activity::kWaitingForInput) {
    // Releases put off by the last step go out before a new step is taken, so the modifier was
    // held for one whole wait.
    return at_next_wait_.empty() ? TakeSteps(deadline) : std::exchange(at_next_wait_, {});
  }
  // Busy speaking, the program lets time pass until the end of what it says.
  if (!deadline && Speaking()) deadline = speech_ends_;
  if (!deadline) return {};
  if (auto timed = TimedKeys(*deadline)) return *timed;
  if (auto change = HeldKeyChange(*deadline)) return *change;
  state_.time.AdvanceTo(*deadline);
  return {};
}

void ScriptWorld::Say(const Utterance& utterance) {
  if (speech_takes_time_ && utterance.sounded) {
    speech_ends_ = state_.time.Now() + SpeakingTime(utterance.text);
  }
  for (InterruptStep& interrupt : interrupts_) {
    // With a count of 2, the first utterance leaves 1 and the second reaches 0, which queues the
    // keys for the next Pass.
    if (--interrupt.utterances_to_go > 0) continue;
    interrupting_.insert(interrupting_.end(), interrupt.events.begin(), interrupt.events.end());
  }
  std::erase_if(interrupts_, [](const InterruptStep& step) { return step.utterances_to_go == 0; });
}

std::optional<ScriptStep> ScriptWorld::NextStep() {
  // A batch may be empty, as a blank line is, so it asks on until a step comes or the script ends.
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
  // A hold of 1000 ms repeats at 660, 700 and so on up to 980, nine times, and ends at 1000.
  held_ = HeldKey{hold.repeat, now + kRepeatDelay, now + hold.duration, hold.ups};
  no_step_before_ = held_->release;
}

std::optional<std::vector<InputEvent>> ScriptWorld::HeldKeyChange(Instant limit) {
  if (!held_ || std::min(held_->next_repeat, held_->release) > limit) return std::nullopt;
  // On a tie the release wins, so a hold of 700 ms repeats only once, at 660.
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
    if (auto timed = TimedKeys(limit)) return *timed;
    if (auto change = HeldKeyChange(limit)) return *change;
    // A deadline that falls together with the next step comes first: the program sees its wait run
    // out, and the step stays for a later call.
    if (deadline && *deadline <= no_step_before_) {
      state_.time.AdvanceTo(*deadline);
      return {};
    }
    state_.time.AdvanceTo(no_step_before_);

    const std::optional<ScriptStep> step = NextStep();
    if (!step && !timed_.empty()) {
      // The script is used up, but keys are still to come by the clock.
      no_step_before_ = std::max(no_step_before_, timed_.begin()->first);
      // Going round again lets the deadline, if it is earlier, still end the wait before those
      // keys.
      continue;
    }
    // The end of the script acts as the power going off; Machine::Operate catches this.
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
      // Only the barrier moves here; the next round lets the time pass, so timed keys and the
      // deadline still count during the wait.
      no_step_before_ = state_.time.Now() + wait->duration;
    } else if (const auto* interrupt = std::get_if<InterruptStep>(&*step)) {
      interrupts_.push_back(*interrupt);
    } else if (const auto* timed = std::get_if<TimedStep>(&*step)) {
      Schedule(*timed);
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
