// The strict form of path that QVR accepts: 8.3 names in plain ASCII, and neither "." nor "..".
#pragma once

#include <string_view>

namespace texttools {

bool IsValidDosPath(std::string_view path);

}  // namespace texttools
