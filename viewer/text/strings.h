// The viewer's own small rules about texts. A blank is the space character and nothing else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace viewer {

// Lines and columns count from 1 throughout the viewer.
using LineNumber = std::int64_t;

inline constexpr std::size_t kMaxLineLength = 255;

constexpr bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == text.npos; }

// Only the Latin letters change.
std::string UpperStr(std::string_view text);
// Every letter changes, the Ukrainian ones too.
void MakeLower(std::string& text);

// Without outer blanks, and with every inner run of blanks as one.
std::string SqueezeSpaces(std::string_view text);
// Empty when the column lies beyond the text.
std::string_view FromColumn(std::string_view text, int column);

// A decimal number with an optional sign; outer blanks do not count.
std::optional<std::int32_t> ParseNumber(std::string_view text);
// The low byte of such a number.
std::optional<int> ParseByte(std::string_view text);

// "C:\DOC\A.TXT" gives "A".
std::string_view StemOf(std::string_view path);

}  // namespace viewer
