/*
 * Checks and repairs settings that may hold unusable values. The repairs change the settings in
 * place and report what they changed, so that the caller can tell the user.
 */
#include "viewer/settings/viewer_settings.h"

#include <algorithm>

#include "base/dos_path.h"
#include "base/letters.h"
#include "base/text.h"
#include "viewer/text/numbers.h"
#include "viewer/text/strings.h"

namespace viewer {

namespace {

bool IsTwoDigitsAtMost(std::string_view digits) {
  return !digits.empty() && digits.size() <= 2 && std::ranges::all_of(digits, base::IsDigit);
}

}  // namespace

std::optional<std::string> AlarmTimeOf(std::string_view typed) {
  const std::string_view text = base::Trim(typed);
  const std::size_t mark = text.find_first_of(":.");
  if (mark == text.npos) return std::nullopt;
  const std::string_view hours = text.substr(0, mark);
  const std::string_view minutes = text.substr(mark + 1);
  // This test comes before std::stoi, which would throw on an empty text. It also turns away
  // "12:30:15", whose part after the first mark is too long.
  if (!IsTwoDigitsAtMost(hours) || !IsTwoDigitsAtMost(minutes)) return std::nullopt;
  const int hour = std::stoi(std::string(hours));
  const int minute = std::stoi(std::string(minutes));
  if (hour > 23 || minute > 59) return std::nullopt;
  // Both "9.05" and "9:5" come out as "09:05".
  return TwoDigits(hour) + ':' + TwoDigits(minute);
}

std::vector<int> DisarmUnreadableAlarms(ViewerSettings& settings) {
  std::vector<int> disarmed;
  // Numbers start at 1 and count inactive alarms too, so they give the place in the list. The
  // unreadable time itself is kept.
  for (int number = 1; AlarmRecord & alarm : settings.Alarms) {
    if (alarm.Active && !AlarmTimeOf(alarm.AlarmTime)) {
      alarm.Active = false;
      disarmed.push_back(number);
    }
    ++number;
  }
  return disarmed;
}

bool DropMissingUserCodePage(ViewerSettings& settings) {
  // True is returned only when the code page was changed; a user page with a table name stays.
  if (settings.Code != CodePage::kUser || !IsBlank(settings.User_Decode)) return false;
  settings.Code = CodePage::kNormal;
  return true;
}

std::string_view UserTableName(const ViewerSettings& settings) {
  return base::TrimRight(base::FileNameOf(settings.User_Decode), ".");
}

}  // namespace viewer
