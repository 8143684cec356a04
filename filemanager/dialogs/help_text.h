// The manager's help, and the lines at which its sections begin.
#pragma once

#include "filemanager/lists/line_buffer.h"

namespace filemanager {

inline constexpr int kIntroductionLine = 1;
inline constexpr int kFunctionKeysLine = 32;
inline constexpr int kQuickReportsLine = 74;

LineBuffer MakeHelpText();

}  // namespace filemanager
