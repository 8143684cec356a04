// MURAVEL, the talking document viewer.
#pragma once

#include "platform/api/services.h"

namespace viewer {

// The exit code is always 0.
int Main(const platform::Services& machine);

}  // namespace viewer
