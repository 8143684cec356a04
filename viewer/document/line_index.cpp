#include "viewer/document/line_index.h"

#include <cstring>
#include <limits>
#include <utility>

namespace viewer {

// The swap must not be null. If its file could not be created there is no writer, and Append
// reports failure.
LineIndex::LineIndex(std::unique_ptr<TemporaryFile> swap)
    : swap_(std::move(swap)), swap_file_(swap_->TakeFile()) {
  if (swap_file_) swap_writer_.emplace(*swap_file_);
}

bool LineIndex::Append(const LineRef& line) {
  // The record has four bytes for the offset, so a line beyond 4 GB cannot be stored.
  if (line.offset > std::numeric_limits<std::uint32_t>::max()) return false;
  if (count_ == std::numeric_limits<std::int32_t>::max()) return false;
  const auto offset = static_cast<std::uint32_t>(line.offset);
  Stored stored;
  std::memcpy(stored.data(), &offset, sizeof offset);
  stored.back() = static_cast<char>(line.length);
  ++count_;
  if (!swap_) {
    in_memory_.push_back(stored);
    return true;
  }
  if (!swap_writer_) return false;
  swap_writer_->Write({stored.data(), stored.size()});
  return !base::Failed(swap_writer_->Error());
}

bool LineIndex::Finish() {
  if (!swap_writer_) return true;
  // The order matters: the writer uses the file until it is reset, and BufferedFile takes the size
  // when it is made, so everything must be flushed by then.
  const base::DosError error = swap_writer_->Flush();
  swap_writer_.reset();
  swap_reader_ = BufferedFile(std::move(swap_file_));
  return !base::Failed(error);
}

std::optional<LineRef> LineIndex::Fetch(LineNumber line) {
  if (line < 1 || line > count_) return std::nullopt;
  constexpr std::size_t kSize = LineRef::kStoredSize;
  const std::string_view stored = swap_ ? swap_reader_.Read((line - 1) * kSize, kSize)
                                        : std::string_view(in_memory_[line - 1].data(), kSize);
  if (stored.size() < kSize) return std::nullopt;
  std::uint32_t offset;
  std::memcpy(&offset, stored.data(), sizeof offset);
  return LineRef{offset, stored.back()};
}

}  // namespace viewer
