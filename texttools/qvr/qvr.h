// QVR INPUT TABLE [/O:n] [/B:n] [/DRS]: rewrites a text by a rule table, without speech.
#pragma once

#include "platform/api/services.h"

namespace texttools {

int ReplacementMain(const platform::Services& services);

}  // namespace texttools
