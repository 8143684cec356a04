// SwapPair [INPUT]: swaps each pair of lines of a file or of the standard input. An unpaired last
// line is dropped.
#pragma once

#include "platform/api/services.h"

namespace texttools {

int SwapPairMain(const platform::Services& services);

}  // namespace texttools
