// A source, one byte at a time.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "base/byte_streams.h"

namespace base {

class ByteReader {
 public:
  explicit ByteReader(ByteSource& source) : source_(source) {}

  // Nothing at the end or after an error.
  std::optional<char> Next() {
    if (next_ == filled_ && !Refill()) return std::nullopt;
    return block_[next_++];
  }
  DosError Error() const { return error_; }

 private:
  static constexpr std::size_t kBlockSize = 16 << 10;

  bool Refill() {
    if (Failed(error_)) return false;
    Result<std::size_t> count = source_.Read(block_);
    error_ = count.Error();
    next_ = 0;
    filled_ = count ? *count : 0;
    return filled_ > 0;
  }

  ByteSource& source_;
  std::string block_ = std::string(kBlockSize, '\0');
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
  DosError error_ = DosError::kNone;
};

}  // namespace base
