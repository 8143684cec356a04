// Numbers and times as the viewer shows them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace viewer {

inline constexpr std::string_view kGroupSeparator = ".";

// In groups of three digits.
std::string FormatNumber(std::int64_t number, std::string_view separator = kGroupSeparator);
std::string TwoDigits(std::int64_t number);
// "01:05:02".
std::string FormatTime(std::int64_t hours, int minutes, int seconds);

// Rounded; 0 when `whole` is 0.
std::int64_t Percent(std::int64_t part, std::int64_t whole);
// `width` characters, at most 80, the brackets included.
std::string ProgressBar(std::int64_t done, std::int64_t total, int width);

}  // namespace viewer
