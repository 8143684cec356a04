// How long a text takes to speak, reckoned from its letters and its pauses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace viewer {

// In timer ticks.
int SpeakingTicks(std::string_view line, int blank_line_ticks);
// "01:05:02".
std::string FormatTicks(std::int64_t ticks);

}  // namespace viewer
