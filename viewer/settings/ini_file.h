// The format of RQ.INI: sections in a fixed order, with lines of the form "key= value".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "viewer/settings/ini_keys.h"

namespace viewer {

// Sets what the text names, and gives one error for each bad line.
std::vector<Error> ParseIni(std::string_view text, ViewerSettings& settings,
                            const PathTest& exists);
std::string FormatIni(const ViewerSettings& settings);

}  // namespace viewer
