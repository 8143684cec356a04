/*
 * Serves small reads from one buffer, which Refill moves when a piece is not wholly inside it. A
 * missing file has size 0, so Read returns before it could touch the null pointer.
 */
#include "viewer/document/buffered_file.h"

#include <algorithm>
#include <utility>

namespace viewer {
namespace {

// The buffer starts at a multiple of this and reaches one piece beyond the next.
constexpr std::int64_t kStride = 56 * 1024;

}  // namespace

BufferedFile::BufferedFile(std::unique_ptr<platform::File> file)
    : file_(std::move(file)), size_(file_ ? file_->Size().ValueOr(0) : 0) {}

std::string_view BufferedFile::Read(std::int64_t offset, std::size_t count) {
  const std::int64_t end = std::min<std::int64_t>(offset + count, size_);
  if (offset >= end) return {};
  if (offset < start_ || end > start_ + std::ssize(buffer_)) Refill(offset);
  // Still short after the refill, so the file gave less than its size promised.
  if (end > start_ + std::ssize(buffer_)) ++faults_;
  const std::size_t skipped = std::min<std::size_t>(offset - start_, buffer_.size());
  return std::string_view(buffer_).substr(skipped, end - offset);
}

void BufferedFile::Refill(std::int64_t offset) {
  // Offset 60000 gives start 57344. Rounding down keeps bytes before the offset for backward
  // reading, and the extra kMaxPiece lets a piece that begins at the stride's last byte fit.
  start_ = offset / kStride * kStride;
  buffer_.resize(kStride + kMaxPiece);
  buffer_.resize(base::Failed(file_->Seek(start_)) ? 0 : file_->Read(buffer_).ValueOr(0));
}

BufferedFile OpenBuffered(platform::Files& files, std::string_view path) {
  return BufferedFile(files.Open(path, platform::OpenMode::kRead).ValueOr(nullptr));
}

}  // namespace viewer
