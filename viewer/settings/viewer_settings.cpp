#include "viewer/settings/viewer_settings.h"

#include <algorithm>

#include "base/dos_path.h"
#include "base/letters.h"
#include "base/text.h"
#include "viewer/text/numbers.h"
#include "viewer/text/strings.h"

namespace viewer {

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

bool DropMissingUserCodePage(ViewerSettings& settings) {
  if (settings.Code != CodePage::kUser || !IsBlank(settings.User_Decode)) return false;
  settings.Code = CodePage::kNormal;
  return true;
}

std::string_view UserTableName(const ViewerSettings& settings) {
  return base::TrimRight(base::FileNameOf(settings.User_Decode), ".");
}

}  // namespace viewer
