// What the viewer prints and says when it ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/windows/fatal_exit.h"

namespace viewer {

struct Farewell {
  std::vector<std::string> lines;
  std::string_view spoken;
};

// Without a reason it is the ordinary end.
Farewell FarewellFor(std::optional<FatalExit> reason);

}  // namespace viewer
