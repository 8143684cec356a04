/*
 * Tells the time as an Instant counted from the start and as a calendar date. In real time the
 * Instant comes from the steady clock; in virtual time it is a stored number that AdvanceTo moves.
 * With a calendar start, the local time is that start plus Now(); without one it is the computer's
 * own.
 */
#include "platform/machine/shared/time_base.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

namespace platform {
namespace {

using namespace std::chrono;

LocalMoment ComputerMoment() {
  const auto now = floor<Duration>(system_clock::now());
  const std::time_t whole_seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole_seconds, &local);
  // Adding the zone's offset turns UTC into local time: at two hours east, 10:00 becomes 12:00.
  return LocalMoment(now.time_since_epoch() + seconds(local.tm_gmtoff));
}

DateTime ToDateTime(LocalMoment moment) {
  // The whole days give the date, and what is left gives the time of day.
  const local_days day = floor<days>(moment);
  const year_month_day date(day);
  const hh_mm_ss time(moment - day);
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .weekday = static_cast<int>(weekday(day).c_encoding()),
          .hour = static_cast<int>(time.hours().count()),
          .minute = static_cast<int>(time.minutes().count()),
          .second = static_cast<int>(time.seconds().count()),
          .hundredths = static_cast<int>(time.subseconds().count() / 10)};
}

}  // namespace

std::optional<LocalMoment> ParseLocalMoment(std::string_view text) {
  unsigned y = 0, mon = 0, d = 0, h = 0, min = 0, s = 0;
  char extra = 0;
  // The last %c catches text after the seconds: "10:00:00x" fills seven fields and is refused.
  const int fields = std::sscanf(std::string(text).c_str(), "%4u-%2u-%2u %2u:%2u:%2u%c", &y, &mon,
                                 &d, &h, &min, &s, &extra);
  const year_month_day date = year(static_cast<int>(y)) / month(mon) / day(d);
  if (fields != 6 || !date.ok() || h > 23 || min > 59 || s > 59) return std::nullopt;
  return local_days(date) + hours(h) + minutes(min) + seconds(s);
}

void TimeBase::StartReal(std::optional<LocalMoment> start) {
  is_virtual_ = false;
  real_start_ = steady_clock::now();
  calendar_start_ = start;
}

void TimeBase::StartVirtual(std::optional<LocalMoment> start) {
  is_virtual_ = true;
  // The computer's time is taken once here, so that afterwards the calendar moves only with the
  // virtual clock.
  calendar_start_ = start.value_or(ComputerMoment());
}

Instant TimeBase::Now() const {
  return is_virtual_ ? Instant(virtual_now_) : floor<Instant>(steady_clock::now() - real_start_);
}

DateTime TimeBase::LocalTime() const {
  return ToDateTime(calendar_start_ ? *calendar_start_ + Now() : ComputerMoment());
}

// With the clock at 500, a call with 300 leaves it at 500.
void TimeBase::AdvanceTo(Instant instant) { virtual_now_ = std::max(instant, Now()).count(); }

}  // namespace platform
