#include "viewer/document/text_scan.h"

#include <algorithm>
#include <cstdint>

namespace viewer {

FileStats FileStatistics(BufferedFile& file) {
  FileStats stats;
  std::uint8_t length = 0;
  for (std::int64_t offset = 0; offset < file.Size(); offset += BufferedFile::kMaxPiece) {
    for (const char c : file.Read(offset, BufferedFile::kMaxPiece)) {
      if (c != '\n') {
        length += c != '\r';
        continue;
      }
      const FileStats::Line line = {length, ++stats.line_count};
      if (line.length > stats.longest.length) stats.longest = line;
      if (line.length < stats.shortest.length) stats.shortest = line;
      length = 0;
    }
  }
  if (length > 0) ++stats.line_count;
  return stats;
}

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
