// Time: real on a user's machine, virtual under a script.
#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

using Duration = std::chrono::milliseconds;
// The time since the machine started. It never jumps and knows no midnight.
using Instant = std::chrono::milliseconds;
// The 18.2 Hz beat of the PC timer.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<10, 182>>;

struct DateTime {
  int year = 1980;
  int month = 1;
  int day = 1;
  int weekday = 2;  // 0 is Sunday.
  int hour = 0;
  int minute = 0;
  int second = 0;
  int hundredths = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;

  virtual Instant Now() const = 0;
  virtual DateTime LocalTime() const = 0;
  // A pause that no key ends. Never poll with it: see Keyboard::WaitForInput.
  virtual void Sleep(Duration duration) = 0;

  // The seed of every random choice, so that a script with a fixed clock repeats exactly.
  std::uint32_t RandomSeed() const {
    const DateTime now = LocalTime();
    return (((now.day * 24 + now.hour) * 60 + now.minute) * 60 + now.second) * 100 + now.hundredths;
  }
};

}  // namespace platform
