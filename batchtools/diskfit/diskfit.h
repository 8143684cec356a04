// DiskFit SOURCE TARGET: tells a batch file whether a copy will fit on the target's drive. The exit
// code is 0 when it fits and the target is new, 1 when it fits in the target's place, 2 when not.
#pragma once

#include "platform/api/services.h"

namespace diskfit {

int Main(const platform::Services& services);

}  // namespace diskfit
