// Marked items can go while they wait, deleted by another command or from outside. A command that
// works on marks says each that has gone, and works on the others.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "filemanager/commands/exact_paths.h"
#include "speech/engine.h"

namespace filemanager {

// The marks whose items are still there, in their order.
std::vector<std::string> PresentMarks(speech::Engine& voice, ExactPaths& exact,
                                      std::span<const std::string> marks);

}  // namespace filemanager
