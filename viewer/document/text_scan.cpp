/*
 * Gathers a file's statistics in one pass, and cuts lines off a run of bytes. The state of the
 * current line is kept across the pieces read, so a line may span two of them.
 */
#include "viewer/document/text_scan.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace viewer {

FileStats FileStatistics(BufferedFile& file) {
  FileStats stats;
  std::uint8_t length = 0;
  // The blanks that begin the line, until something else is met in it.
  int indent = 0;
  bool has_text = false;
  std::optional<int> least_indent;
  for (std::int64_t offset = 0; offset < file.Size(); offset += BufferedFile::kMaxPiece) {
    for (const char c : file.Read(offset, BufferedFile::kMaxPiece)) {
      if (c != '\n') {
        length += c != '\r';
        if (c == ' ' && !has_text) ++indent;
        has_text = has_text || (c != ' ' && c != '\r');
        continue;
      }
      const FileStats::Line line = {length, ++stats.line_count};
      if (line.length > stats.longest.length) stats.longest = line;
      if (line.length < stats.shortest.length) stats.shortest = line;
      // Blank lines are left out, or a single empty one would make the common indent 0.
      if (has_text) least_indent = std::min(indent, least_indent.value_or(indent));
      length = 0;
      indent = 0;
      has_text = false;
    }
  }
  if (length > 0) ++stats.line_count;
  // A last line without a line end still counts for the indent.
  if (has_text) least_indent = std::min(indent, least_indent.value_or(indent));
  stats.left_indent = std::min(least_indent.value_or(0), static_cast<int>(kMaxLineLength));
  return stats;
}

// A line of exactly kMaxLineLength characters is not treated as ended: its line end stays, and the
// next call returns an empty line. Empty input gives an empty line and takes nothing, so the
// caller must check for the end.
std::string_view TakeLine(std::string_view& bytes) {
  const std::size_t feed = bytes.substr(0, kLineLookAhead).find('\n');
  std::string_view line = bytes.substr(0, feed);
  if (feed != bytes.npos && line.ends_with('\r')) line.remove_suffix(1);
  const bool ended = feed != bytes.npos && line.size() < kMaxLineLength;
  line = line.substr(0, kMaxLineLength);
  bytes.remove_prefix(ended ? feed + 1 : line.size());
  return line;
}

}  // namespace viewer
