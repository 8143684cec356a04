// The front end for a terminal, which also works over ssh and in tmux.
#pragma once

#include <memory>

#include "platform/host/front_end.h"

namespace platform {

// Null unless standard input and output are a terminal. It is put back when the front end is
// destroyed, and on a fatal signal.
std::unique_ptr<FrontEnd> OpenTerminalFrontEnd();

}  // namespace platform
