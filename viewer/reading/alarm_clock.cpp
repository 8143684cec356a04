/*
 * Sounds the hourly signal and the alarms by comparing the local time at each call of Check. There
 * is no timer behind it, so a loop that reads or waits has to call it often enough not to miss the
 * moment; AwaitUser is such a loop for idle time. While something sounds the caller is held up,
 * and the keys pressed meanwhile are dropped at the end. latched_minute_ keeps an alarm from
 * ringing again within its own minute.
 */
#include "viewer/reading/alarm_clock.h"

#include "viewer/text/numbers.h"

namespace viewer {
namespace {

constexpr int kFirstSecondOfSignal = 51;
constexpr int kFirstPipSecond = 55;
constexpr platform::Duration kPauseBetweenRings = 800ms;

// True from 12:59:51 to 13:00:00 and false again from 13:00:01.
bool IsSignalTime(const platform::DateTime& now) {
  return (now.minute == 59 && now.second >= kFirstSecondOfSignal) ||
         (now.minute == 0 && now.second == 0);
}

}  // namespace

void AlarmClock::Check() {
  HourlySignal();
  CheckAlarms();
}

void AlarmClock::AwaitUser() {
  while (!ui_.input.KeyOrClickWaiting()) {
    ui_.display.ShowClock();
    Check();
    // A click that arrived during Check must end the loop at once and not after another wait.
    if (!ui_.input.ClickWaiting()) ui_.input.AwaitChange();
  }
}

void AlarmClock::HourlySignal() {
  if (!settings_.Exact_Time || !settings_.Status || !IsSignalTime(clock_.LocalTime())) return;
  // Seconds 51 to 54 pass in silence, 55 to 59 get a short pip each and second 0 gets the long
  // one. Starting early keeps the first pip on time.
  for (platform::DateTime now; IsSignalTime(now = clock_.LocalTime());) {
    ui_.display.ShowClock();
    if (now.second >= kFirstPipSecond) ui_.sounds.Play(EventSound::kShortPip);
    if (now.second == 0) ui_.sounds.Play(EventSound::kLongPip);
    const platform::DateTime after = clock_.LocalTime();
    // If the pip has lasted into the next second there is no sleep, as it would skip that second's
    // pip.
    if (after.second == now.second) clock_.Sleep(RestOfSecond(after));
  }
  ui_.input.DiscardKeys();
}

void AlarmClock::CheckAlarms() {
  const platform::DateTime now = clock_.LocalTime();
  const std::string minute = TwoDigits(now.hour) + ':' + TwoDigits(now.minute);
  // The latch holds until the minute changes, however soon the user has silenced the alarm.
  if (minute == latched_minute_) return;
  latched_minute_.clear();
  for (AlarmRecord& alarm : settings_.Alarms) {
    if (!alarm.Active || alarm.AlarmTime != minute) continue;
    latched_minute_ = minute;
    // An alarm that is not permanent switches itself off as it rings.
    alarm.Active = alarm.Permanent;
    // Only the first alarm that matches is rung; a later one set to the same minute stays silent
    // and keeps its state.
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
