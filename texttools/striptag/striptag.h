// StripTag INPUT: drops everything between "<" and ">", and the lines that are then empty.
#pragma once

#include "platform/api/services.h"

namespace texttools {

int StripTagMain(const platform::Services& services);

}  // namespace texttools
