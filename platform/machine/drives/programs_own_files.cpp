#include "platform/machine/drives/programs_own_files.h"

#include <algorithm>

namespace platform {
namespace {

// Each is shipped so that the program finds it at its first start, and is rewritten by it.
constexpr std::string_view kProgramsOwnFiles[] = {
    "TALK/RQ.CFG",  // The viewer's search options and alarms.
    "TALK/RQ.INI",  // The viewer's other settings.
};

}  // namespace

bool IsProgramsOwnFile(std::string_view shipped_name) {
  return std::ranges::find(kProgramsOwnFiles, shipped_name) != std::end(kProgramsOwnFiles);
}

}  // namespace platform
