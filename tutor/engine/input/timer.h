// The tutor's time: whole seconds of the day, each reading rounded to the nearest. A span is the
// difference of two readings, so "one second" lasts anything up to a second.
#pragma once

#include <cstdint>

#include "platform/api/clock.h"

namespace tutor {

class Timer {
 public:
  explicit Timer(const platform::Clock& clock) : clock_(clock) {}

  int Stamp() const { return SecondOfDay(clock_.LocalTime()); }

  int SecondsSince(int stamp) const {
    const int seconds = Stamp() - stamp;
    return seconds < 0 ? seconds + kSecondsPerDay : seconds;
  }

  // How long it is until the reading has gone up by so many seconds.
  platform::Duration SpanOf(int seconds) const {
    const int hundredths_gone = (clock_.LocalTime().hundredths + 50) % 100;
    return platform::Duration(seconds > 0 ? seconds * 1000 - hundredths_gone * 10 : 0);
  }

  platform::Instant DeadlineIn(int seconds) const { return clock_.Now() + SpanOf(seconds); }
  std::uint32_t RandomSeed() const { return clock_.RandomSeed(); }

 private:
  static constexpr int kSecondsPerDay = 24 * 60 * 60;

  static int SecondOfDay(const platform::DateTime& time) {
    return (time.hour * 60 + time.minute) * 60 + time.second + (time.hundredths >= 50 ? 1 : 0);
  }

  const platform::Clock& clock_;
};

}  // namespace tutor
