// Where each line of a text lies in its file: five bytes a line, in memory or in a temporary file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include "base/text_lines.h"
#include "viewer/document/buffered_file.h"
#include "viewer/document/temporary_file.h"
#include "viewer/text/strings.h"

namespace viewer {

struct LineRef {
  static constexpr std::size_t kStoredSize = 5;

  std::int64_t offset;
  std::size_t length;
};

// It is filled once, with Append and then Finish, and only read afterwards.
class LineIndex {
 public:
  LineIndex() = default;
  explicit LineIndex(std::unique_ptr<TemporaryFile> swap);

  // Both give false when a line could not be stored.
  [[nodiscard]] bool Append(const LineRef& line);
  [[nodiscard]] bool Finish();

  LineNumber Count() const { return count_; }
  std::optional<LineRef> Fetch(LineNumber line);

 private:
  using Stored = std::array<char, LineRef::kStoredSize>;

  LineNumber count_ = 0;
  std::deque<Stored> in_memory_;
  std::unique_ptr<TemporaryFile> swap_;
  std::unique_ptr<platform::File> swap_file_;
  std::optional<base::LineWriter> swap_writer_;
  BufferedFile swap_reader_;
};

}  // namespace viewer
