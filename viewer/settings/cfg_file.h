// The format of RQ.CFG: one record with the search options and the alarms.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "viewer/settings/viewer_settings.h"

namespace viewer {

inline constexpr std::size_t kCfgSize = 2645;

// A record that is too short changes nothing.
[[nodiscard]] bool ParseCfg(std::string_view record, ViewerSettings& settings);
std::string FormatCfg(const ViewerSettings& settings);

}  // namespace viewer
