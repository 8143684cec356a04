// QVRTALK INPUT TABLE: rewrites a text by a rule table and the classes in qvr.msk, and says how
// it goes. A third parameter "]" cuts the trailing blanks of each line first.
#pragma once

#include "platform/api/services.h"

namespace texttools {

int TalkingReplacementMain(const platform::Services& services);

}  // namespace texttools
