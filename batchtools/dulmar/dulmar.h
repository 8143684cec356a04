// Dulmar: asks the yes/no question of its command line aloud, and steers a batch file by its exit
// code: 1 yes, 0 no, 2 stop the whole batch. Dulmar0 has the codes of yes and no exchanged.
#pragma once

#include "platform/api/services.h"

namespace dulmar {

int Main(const platform::Services& services);
int Main0(const platform::Services& services);

}  // namespace dulmar
