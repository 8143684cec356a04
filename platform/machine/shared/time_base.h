// What time it is on the machine. Plain bytes, so that a program reads it without asking the host.
#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string_view>

#include "platform/api/clock.h"

namespace platform {

using LocalMoment = std::chrono::local_time<Duration>;

// "YYYY-MM-DD HH:MM:SS"
std::optional<LocalMoment> ParseLocalMoment(std::string_view text);

class TimeBase {
 public:
  // Without a `start` the calendar is the computer's.
  void StartReal(std::optional<LocalMoment> start);
  void StartVirtual(std::optional<LocalMoment> start);

  Instant Now() const;
  DateTime LocalTime() const;
  // Virtual time only; it never goes back.
  void AdvanceTo(Instant instant);

 private:
  bool is_virtual_ = true;
  std::atomic<Instant::rep> virtual_now_ = 0;
  std::chrono::steady_clock::time_point real_start_;
  std::optional<LocalMoment> calendar_start_;
};

}  // namespace platform
