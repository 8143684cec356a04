// The script front end: no display and no sound, a script for a user, and a virtual clock that only
// waits, tones and, in a script that presses keys by the clock, speech move.
#pragma once

#include <deque>
#include <functional>
#include <map>

#include "platform/machine/script/script_step.h"
#include "platform/machine/shared/shared_state.h"
#include "platform/machine/transcript.h"
#include "platform/machine/world.h"

namespace platform {

// What a window would show.
Picture VisiblePicture(const SharedState& state);

class ScriptWorld final : public World {
 public:
  // Gives the next steps whenever those so far are used up; nothing at the end of the script.
  using Script = std::function<std::optional<std::vector<ScriptStep>>()>;

  // A plain command has nowhere to show a picture; a script has its picture steps.
  ScriptWorld(SharedState& state, Transcript& transcript, bool can_show_pictures = true)
      : state_(state), transcript_(transcript), can_show_pictures_(can_show_pictures) {}

  void Begin(Script script);
  // Takes the timed steps out of a script before it begins, so that their keys come at their
  // moments even before the program first waits for a key. Others come when they are reached.
  void ScheduleTimedSteps(std::vector<ScriptStep>& steps);
  // After the last command: of the steps that are left, does those that only look.
  void LookAtTheEnd();

  // Throws SwitchedOff when a program waits and the script is used up.
  std::vector<InputEvent> Pass(Activity activity, std::optional<Instant> deadline) override;
  bool CanShowPictures() const override { return can_show_pictures_; }
  void Say(const Utterance& utterance) override;
  // Speech takes no time, except for the moment in which it is interrupted, unless the script
  // presses keys by the clock: then it lasts as a voice would take, so that they can cut it.
  bool Speaking() const override;
  bool Audible() const override { return true; }
  void Hush() override { speech_ends_ = state_.time.Now(); }
  void Play(const Tone&) override {}
  void Hold(int, int, int) override {}

 private:
  struct HeldKey {
    InputEvent repeat;
    Instant next_repeat;
    Instant release;
    std::vector<InputEvent> ups;
  };

  std::optional<ScriptStep> NextStep();
  void Schedule(const TimedStep& step);
  // The first timed keys, if they come by `limit`. The clock moves on to them.
  std::optional<std::vector<InputEvent>> TimedKeys(Instant limit);
  void StartHolding(const HoldStep& hold);
  // The repeat or the release of the held key that comes first, if it comes by `limit`. The clock
  // moves on to it.
  std::optional<std::vector<InputEvent>> HeldKeyChange(Instant limit);
  std::vector<InputEvent> TakeSteps(std::optional<Instant> deadline);
  void Look(const ScriptStep& step);

  SharedState& state_;
  Transcript& transcript_;
  bool can_show_pictures_;
  Script script_;
  std::deque<ScriptStep> steps_;
  Instant no_step_before_{0};
  std::vector<InterruptStep> interrupts_;
  std::vector<InputEvent> interrupting_;
  std::vector<InputEvent> at_next_wait_;
  std::optional<HeldKey> held_;
  Instant begun_{0};
  // Equal moments keep the order of the script.
  std::multimap<Instant, std::vector<InputEvent>> timed_;
  bool speech_takes_time_ = false;
  Instant speech_ends_{0};
};

}  // namespace platform
