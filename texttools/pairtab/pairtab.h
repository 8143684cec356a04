// PairTab INPUT [1]: makes a rule table from lines of character pairs, each "from" and "to".
#pragma once

#include "platform/api/services.h"

namespace texttools {

int PairTabMain(const platform::Services& services);

}  // namespace texttools
