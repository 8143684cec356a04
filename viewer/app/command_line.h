// MURAVEL [/high | /low | /disk] [/r] FILE...
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "viewer/settings/viewer_settings.h"

namespace viewer {

struct CommandLine {
  std::optional<MemoryKind> memory;
  bool start_reading = false;
  std::vector<std::string> files;
};

// Switches that we do not know are ignored.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace viewer
