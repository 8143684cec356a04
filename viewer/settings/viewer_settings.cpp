#include "viewer/settings/viewer_settings.h"

#include "base/dos_path.h"
#include "base/text.h"
#include "viewer/text/strings.h"

namespace viewer {

bool DropMissingUserCodePage(ViewerSettings& settings) {
  if (settings.Code != CodePage::kUser || !IsBlank(settings.User_Decode)) return false;
  settings.Code = CodePage::kNormal;
  return true;
}

std::string_view UserTableName(const ViewerSettings& settings) {
  return base::TrimRight(base::FileNameOf(settings.User_Decode), ".");
}

}  // namespace viewer
