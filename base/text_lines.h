// Text files as lines. CR LF or a bare LF ends a line and 1Ah ends the file; we write CR LF.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_streams.h"
#include "base/text.h"

namespace base {

inline constexpr std::string_view kLineEnd = "\r\n";
inline constexpr char kEndOfFileMark = 0x1A;

// Holds one block and one line, however long the file or its lines are.
class LineReader {
 public:
  explicit LineReader(ByteSource& source, std::size_t max_length = kMaxTextLength);

  // The next line, valid until the next call; nothing at the end or after an error.
  std::optional<std::string_view> Next();
  // Whether the last line was longer than `max_length` and lost its end.
  bool WasCut() const { return was_cut_; }
  DosError Error() const { return error_; }

 private:
  bool Refill();

  ByteSource& source_;
  std::size_t max_length_;
  std::string block_;
  std::string_view unread_;
  std::string line_;
  bool at_end_ = false;
  bool was_cut_ = false;
  DosError error_ = DosError::kNone;
};

// Collects output into blocks. It remembers the first error and writes nothing after it, so the
// caller tests once, with Flush; what was not flushed is dropped.
class LineWriter {
 public:
  explicit LineWriter(ByteSink& sink) : sink_(sink) {}

  void Write(std::string_view text);
  void WriteLine(std::string_view line = {});
  DosError Flush();
  DosError Error() const { return error_; }

 private:
  ByteSink& sink_;
  std::string block_;
  DosError error_ = DosError::kNone;
};

// The same two, for a text that is in memory as a whole.
std::vector<std::string> SplitLines(std::string_view bytes,
                                    std::size_t max_length = kMaxTextLength);
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace base
