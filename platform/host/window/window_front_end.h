// The front end for a desktop: a window that has the whole keyboard and the mouse.
#pragma once

#include <memory>

#include "platform/host/front_end.h"

namespace platform {

// Null when there is no real display. Open, run and destroy it on the main thread.
std::unique_ptr<FrontEnd> OpenWindowFrontEnd();

}  // namespace platform
