#include "viewer/reading/alarm_clock.h"

#include <algorithm>

#include "base/letters.h"
#include "base/text.h"
#include "viewer/text/numbers.h"

namespace viewer {
namespace {

constexpr int kFirstSecondOfSignal = 51;
constexpr int kFirstPipSecond = 55;
constexpr platform::Duration kPauseBetweenRings = 800ms;

bool IsSignalTime(const platform::DateTime& now) {
  return (now.minute == 59 && now.second >= kFirstSecondOfSignal) ||
         (now.minute == 0 && now.second == 0);
}

}  // namespace

std::optional<std::string> AlarmTimeOf(std::string_view typed) {
  const std::string_view text = base::Trim(typed);
  const std::size_t colon = text.find(':');  // After one or two digits of the hour.
  if (colon == 0 || colon > 2 || text.size() != colon + 3) return std::nullopt;
  const std::string_view hours = text.substr(0, colon);
  const std::string_view minutes = text.substr(colon + 1);
  if (!std::ranges::all_of(hours, base::IsDigit) || !std::ranges::all_of(minutes, base::IsDigit)) {
    return std::nullopt;
  }
  const int hour = std::stoi(std::string(hours));
  const int minute = std::stoi(std::string(minutes));
  if (hour > 23 || minute > 59) return std::nullopt;
  return TwoDigits(hour) + ':' + TwoDigits(minute);
}

void AlarmClock::Check() {
  HourlySignal();
  CheckAlarms();
}

void AlarmClock::AwaitUser() {
  while (!ui_.input.KeyOrClickWaiting()) {
    ui_.display.ShowClock();
    Check();
    if (!ui_.input.ClickWaiting()) ui_.input.AwaitChange();
  }
}

void AlarmClock::HourlySignal() {
  if (!settings_.Exact_Time || !settings_.Status || !IsSignalTime(clock_.LocalTime())) return;
  for (platform::DateTime now; IsSignalTime(now = clock_.LocalTime());) {
    ui_.display.ShowClock();
    if (now.second >= kFirstPipSecond) ui_.sounds.Play(EventSound::kShortPip);
    if (now.second == 0) ui_.sounds.Play(EventSound::kLongPip);
    const platform::DateTime after = clock_.LocalTime();
    if (after.second == now.second) clock_.Sleep(RestOfSecond(after));
  }
  ui_.input.DiscardKeys();
}

void AlarmClock::CheckAlarms() {
  const platform::DateTime now = clock_.LocalTime();
  const std::string minute = TwoDigits(now.hour) + ':' + TwoDigits(now.minute);
  if (minute == latched_minute_) return;
  latched_minute_.clear();
  for (AlarmRecord& alarm : settings_.Alarms) {
    if (!alarm.Active || alarm.AlarmTime != minute) continue;
    latched_minute_ = minute;
    alarm.Active = alarm.Permanent;
    return Ring(alarm);
  }
}

void AlarmClock::Ring(const AlarmRecord& alarm) {
  ui_.sounds.Play(EventSound::kAlarm);
  ui_.voice.Say(alarm.AlarmMessage);
  while (!ui_.input.AwaitKey(kPauseBetweenRings)) ui_.sounds.Play(EventSound::kAlarm);
  ui_.input.DiscardKeys();
}

}  // namespace viewer
