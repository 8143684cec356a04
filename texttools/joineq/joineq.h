// JoinEq INPUT: joins each line that ends in "=" to the next.
#pragma once

#include "platform/api/services.h"

namespace texttools {

int JoinEqMain(const platform::Services& services);

}  // namespace texttools
