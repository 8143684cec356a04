// AbcTab INPUT [1]: makes a rule table that turns the first 66 lines into the Russian alphabet or,
// with "1", the alphabet into those lines.
#pragma once

#include "platform/api/services.h"

namespace texttools {

int AbcTabMain(const platform::Services& services);

}  // namespace texttools
