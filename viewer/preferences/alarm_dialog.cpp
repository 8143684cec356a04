// Setting the first three of the alarms.
#include "base/text.h"
#include "viewer/preferences/settings_dialogs.h"
#include "viewer/settings/viewer_settings.h"
#include "viewer/ui/list_box.h"

namespace viewer {
namespace {

constexpr Rect kFrame{21, 8, 60, 18};
// The label starts at column 22 and is 9 characters long, so the time itself begins at column 31.
constexpr Field kTimeField{{31, 13}, 6, AlarmRecord::kTimeLength};
// The field shows 37 characters of a message that may have up to 72.
constexpr Field kMessageField{{22, 16}, 37, 72};
constexpr Position kTimeLabelPlace{22, 13};
constexpr std::string_view kTimeLabel = " Время - "_cp;

// The label stands out while its field is edited.
Stop WithLabel(const Form& form, Display& display, Position at, std::string_view label, Stop stop) {
  // Shows the label in its resting colour before the stop has run for the first time.
  form.Label(at, label);
  // The position and the inner stop are copied into the lambda, but form, display and the
  // characters behind label are only referred to, so they must outlive the returned stop.
  return [=, &form, &display] {
    display.WriteAt(at, label, display.Colours().Title);
    const Key key = stop();
    form.Label(at, label);
    return key;
  };
}

}  // namespace

Key SettingsDialogs::AlarmDialog() {
  // Key::kNone tells the caller that the list was not shown.
  if (!HasRoom(kit_, memory_, 1001)) return Key::kNone;
  const std::vector<std::string> names = {"  Первый     "_cp, "  Второй     "_cp,
                                          "  Третий     "_cp};
  ListBox list(kit_, names);
  for (;;) {
    // Shift+Tab also ends the list but is not among the keys that return below, so it opens the
    // chosen alarm.
    const Key key = list.Run({HelpTopic::kAlarmList, {kShiftTab, Key::kBackspace}}).key;
    if (key == Key::kEsc || key == Key::kBackspace) return key;
    const ScreenCopy behind = kit_.display.Copy();
    EditAlarm(settings_.Alarms[list.Current()], names[list.Current()]);
    kit_.display.PutBack(behind);
  }
}

// Works on copies of the time and the message, and the switches wait for Store(), so a cancelled
// dialog leaves the alarm as it was.
void SettingsDialogs::EditAlarm(AlarmRecord& alarm, std::string_view title) {
  const Form form(kit_, kFrame, HelpTopic::kAlarm, Cycle::kForwardOnly);
  kit_.display.WriteTitle(kFrame, title, kit_.display.Colours().Title);
  CheckGroup switches(kit_, form.Place(5, 1),
                      {{"  Будильник активизирован "_cp, alarm.Active},
                       {"  Постоянная работа       "_cp, alarm.Permanent}});
  std::string time = alarm.AlarmTime;
  // A longer message is cut to the 72 characters of the field, and on acceptance the cut text is
  // what gets stored.
  std::string message = alarm.AlarmMessage.substr(0, kMessageField.max_length);
  form.Label(kTimeField.at, time);
  form.Label(kMessageField.at, message.substr(0, kMessageField.width));
  const Stop time_stop = WithLabel(form, kit_.display, kTimeLabelPlace, kTimeLabel,
                                   form.StopAt(kTimeField, "вре+мя."_cp, time));
  const Stop message_stop =
      WithLabel(form, kit_.display, {22, 15}, "         Сообщение будильника         "_cp,
                form.StopAt(kMessageField, "Сообще+ние буди+льника."_cp, message));
  const Stop switches_stop = form.StopAt(switches);
  // An alarm set to no time of day would be confirmed and never ring. One that is off may keep
  // the blank time that it comes with.
  const auto valid_time = [&]() -> std::optional<std::string> {
    // Box 0 is the one bound to alarm.Active, so this test depends on the order of the boxes
    // above.
    if (base::Trim(time).empty() && !switches.IsChecked(0)) return time;
    return AlarmTimeOf(time);
  };
  // Form::Run begins at the first stop, so the order decides where the user starts: at the
  // switches when the dialog opens, at the time after a refused one.
  std::vector<Stop> stops = {switches_stop, time_stop, message_stop};
  std::optional<std::string> accepted_time;
  for (;;) {
    if (!form.Run(stops, AtGroupEdge::kStay)) return kit_.SayCancelled();
    if ((accepted_time = valid_time())) break;
    kit_.sounds.Play(Signal::kBadInput);
    kit_.voice.Say("неве+рное вре+мя."_cp);
    // Straight back to the time, in the same cycle.
    stops = {time_stop, message_stop, switches_stop};
  }
  switches.Store();
  // AlarmClock::CheckAlarms rings on an exact text match with the current hour and minute, so the
  // result of valid_time is stored and not the text as typed.
  alarm.AlarmTime = *accepted_time;
  alarm.AlarmMessage = message;
  kit_.SayOkay();
}

}  // namespace viewer
