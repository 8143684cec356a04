// ZL_VANT, the talking file manager.
#pragma once

#include "platform/api/services.h"

namespace filemanager {

// The exit codes are those of batch/batch_writer.h.
int Main(const platform::Services& machine);

}  // namespace filemanager
