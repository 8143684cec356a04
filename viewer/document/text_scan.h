// The two passes over a text file: its statistics, and its division into lines.
#pragma once

#include <cstddef>
#include <string_view>

#include "viewer/document/buffered_file.h"
#include "viewer/text/strings.h"

namespace viewer {

// Lengths count modulo 256, and a last line without a line end is neither longest nor shortest.
// The left indent is the fewest blanks that begin a line that is not blank.
struct FileStats {
  struct Line {
    int length;
    LineNumber number;
  };

  Line longest = {0, 0};
  Line shortest = {kMaxLineLength, 0};
  LineNumber line_count = 0;
  int left_indent = 0;
};

FileStats FileStatistics(BufferedFile& file);

// How many bytes TakeLine must see to decide, unless the file ends sooner.
inline constexpr std::size_t kLineLookAhead = kMaxLineLength + 1;

// Takes one line and its end, CR LF or LF, off the bytes. A line that is too long is taken in
// several pieces.
std::string_view TakeLine(std::string_view& bytes);

}  // namespace viewer
