// The shipped files that the programs write back themselves: their settings, records and lists.
// Once such a file is on drive C: it holds the user's state, whoever changed it last.
#pragma once

#include <string_view>

namespace platform {

// `shipped_name` is the path below the system folder with "/", as shipped.
bool IsProgramsOwnFile(std::string_view shipped_name);

}  // namespace platform
