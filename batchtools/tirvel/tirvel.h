// Tirvel: shows a text file and speaks its last line. Without a file name it takes LIST in the
// programs' directory, where the file manager sends a command's output.
#pragma once

#include "platform/api/services.h"

namespace tirvel {

int Main(const platform::Services& services);

}  // namespace tirvel
