// The viewer's signals on the beeper. Each returns when it is over.
#pragma once

#include <chrono>
#include <random>

#include "platform/api/clock.h"
#include "platform/api/sound.h"
#include "viewer/settings/viewer_settings.h"

namespace viewer {

using namespace std::chrono_literals;

// The time that it takes for more than `ticks` timer ticks to pass.
constexpr platform::Duration MoreThanTicks(int ticks) {
  return std::chrono::ceil<platform::Duration>(platform::Ticks(ticks + 1));
}

enum class Signal {
  kEdge,  // An edge was reached, or a command refused.
  kBadInput,
  kCapital,
  kBlank,
  kDone,
};

enum class EventSound {
  kBlankLine,
  kOrdinaryLine,
  kParagraph,
  kFound,
  kLongGap,
  kEndOfReading,
  kNextWindow,
  kNothingFurther,
  kInsideBlock,
  kAwaitingKey,
  kShortPip,
  kLongPip,
  kAlarm,
  kCodePageStep,
  kEntryFound,
  kEntryBrowsed,
  kLineCut,
};

class Sounds {
 public:
  Sounds(platform::Sound& sound, const platform::Clock& clock, const ViewerSettings& settings)
      : sound_(sound), settings_(settings), random_(clock.RandomSeed()) {}

  // All of these are silent while the Status setting is off.
  void Play(Signal signal);
  void Play(EventSound event);
  void Tone(int hertz, platform::Duration duration);

  // The crackle of a long job: a tone of no length at a random pitch.
  void Click(int highest_hertz);

 private:
  void Series(std::initializer_list<int> pitches, platform::Duration each);

  platform::Sound& sound_;
  const ViewerSettings& settings_;
  std::minstd_rand random_;
};

}  // namespace viewer
