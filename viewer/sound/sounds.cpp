/*
 * Turns each signal or event of the viewer into one tone or a run of tones. Everything ends in
 * Tone, which alone looks at the Status setting, so a new sound made through Tone or Series obeys
 * the switch without a test of its own. The settings are held by reference, and a change of Status
 * counts from the next tone, even within a series.
 */
#include "viewer/sound/sounds.h"

namespace viewer {
namespace {

constexpr int kAlarmWarbles = 10;

}  // namespace

void Sounds::Play(Signal signal) {
  switch (signal) {
    case Signal::kEdge: return Tone(2000, 15ms);
    case Signal::kBadInput: return Tone(1000, 20ms);
    case Signal::kCapital: return Tone(500, 25ms);
    case Signal::kBlank: return Tone(3000, 15ms);
    case Signal::kDone: return Series({1000, 500, 250}, 18ms);
  }
}

void Sounds::Play(EventSound event) {
  switch (event) {
    case EventSound::kBlankLine: return Tone(20, 20ms);
    case EventSound::kOrdinaryLine: return Tone(4000, 0ms);
    case EventSound::kParagraph: return Tone(1000, 5ms);
    case EventSound::kFound: return Tone(100, 14ms);
    case EventSound::kLongGap: return Series({750, 800, 850, 900, 950, 1000}, 30ms);
    case EventSound::kEndOfReading: return Series({1000, 950, 900, 850, 800, 750}, 40ms);
    case EventSound::kNextWindow: return Series({1000, 1100, 1000, 1100}, 40ms);
    case EventSound::kNothingFurther: return Tone(5000, 20ms);
    case EventSound::kInsideBlock: return Tone(1500, 20ms);
    case EventSound::kAwaitingKey: return Tone(1000, 25ms);
    case EventSound::kShortPip: return Tone(1500, MoreThanTicks(1));
    case EventSound::kLongPip: return Tone(1500, MoreThanTicks(7));
    case EventSound::kCodePageStep: return Tone(800, 50ms);
    case EventSound::kEntryFound: return Series({800, 700, 600, 500, 400}, 20ms);
    case EventSound::kEntryBrowsed: return Tone(3500, 15ms);
    case EventSound::kLineCut: return Tone(800, 20ms);
    case EventSound::kAlarm:
      // Ten warbles of two 50 ms tones hold the caller here for about a second.
      for (int i = 0; i < kAlarmWarbles; ++i) Series({900, 800}, 50ms);
  }
}

void Sounds::Tone(int hertz, platform::Duration duration) {
  if (settings_.Status) sound_.Play({.hertz = hertz, .duration = duration});
}

// The remainder gives pitches from 0 to highest_hertz - 1, so 500 gives 0 to 499. The limit is a
// divisor and has to be above zero.
void Sounds::Click(int highest_hertz) { Tone(static_cast<int>(random_() % highest_hertz), 0ms); }

void Sounds::Series(std::initializer_list<int> pitches, platform::Duration each) {
  for (const int hertz : pitches) Tone(hertz, each);
}

}  // namespace viewer
