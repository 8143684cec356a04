/*
 * Converts between the settings and a fixed binary record. ParseCfg and FormatCfg go through the
 * same fields in the same order and widths, so a change to one needs the same change in the other.
 */
#include "viewer/settings/cfg_file.h"

#include "base/record_fields.h"
#include "base/text.h"

namespace viewer {
namespace {

// The order here is the order of the bytes in the record, so moving an entry would swap options in
// existing files.
constexpr bool SearchOptions::*kStoredOptions[] = {
    &SearchOptions::forward, &SearchOptions::case_matters, &SearchOptions::from_edge,
    &SearchOptions::anywhere, &SearchOptions::say_place};

}  // namespace

bool ParseCfg(std::string_view record, ViewerSettings& settings) {
  if (record.size() < kCfgSize) return false;
  base::RecordReader reader(record);
  for (const auto option : kStoredOptions) settings.Search.*option = reader.Number<std::uint8_t>();
  for (AlarmRecord& alarm : settings.Alarms) {
    alarm.Active = reader.Number<std::uint8_t>();
    // An earlier version kept a time as it was typed, such as "9:05" or "9.05", which never comes
    // round.
    const std::string time = reader.Text(AlarmRecord::kTimeLength);
    // "9:05" becomes "09:05". A text that is not a time is kept as it stands, and
    // DisarmUnreadableAlarms can find it later.
    alarm.AlarmTime = AlarmTimeOf(time).value_or(time);
    alarm.Permanent = reader.Number<std::uint8_t>();
    alarm.AlarmMessage = reader.Text(base::kMaxTextLength);
  }
  return true;
}

std::string FormatCfg(const ViewerSettings& settings) {
  base::RecordWriter writer;
  for (const auto option : kStoredOptions) writer.Number<std::uint8_t>(settings.Search.*option);
  for (const AlarmRecord& alarm : settings.Alarms) {
    writer.Number<std::uint8_t>(alarm.Active);
    writer.Text(alarm.AlarmTime, AlarmRecord::kTimeLength);
    writer.Number<std::uint8_t>(alarm.Permanent);
    writer.Text(alarm.AlarmMessage, base::kMaxTextLength);
  }
  return writer.Record();
}

}  // namespace viewer
