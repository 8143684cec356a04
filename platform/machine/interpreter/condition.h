// What follows IF: [NOT] ERRORLEVEL n, [NOT] EXIST path or [NOT] a==b.
#pragma once

#include <optional>
#include <string_view>

#include "platform/api/files.h"

namespace platform {

// Takes the condition off the text and tells whether it holds; nothing when it is malformed.
std::optional<bool> TakeCondition(std::string_view& text, int error_level, Files& files);

}  // namespace platform
