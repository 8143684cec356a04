// JoinAll INPUT: writes all lines as one.
#pragma once

#include "platform/api/services.h"

namespace texttools {

int JoinAllMain(const platform::Services& services);

}  // namespace texttools
