// Marked items can go while they wait, deleted by another command or from outside. A command that
// works on marks says what has gone, and works on the others.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "filemanager/commands/exact_paths.h"
#include "filemanager/lists/console.h"

namespace filemanager {

// The marks whose items are still there, in their order. Those that are gone are said: one by its
// path, more by their number and the first path. A key ends that, and only that.
std::vector<std::string> PresentMarks(const Console& console, ExactPaths& exact,
                                      std::span<const std::string> marks);

}  // namespace filemanager
