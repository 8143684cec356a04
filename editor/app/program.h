// The talking text editor.
#pragma once

#include "platform/api/services.h"

namespace editor {

// Ends with 1 after "/?", otherwise with 0.
int Main(const platform::Services& services);

}  // namespace editor
