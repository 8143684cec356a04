// Where bytes come from and where they go: a file, the console, or a string in memory.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "base/result.h"

namespace base {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // The number of bytes read; 0 at the end.
  virtual Result<std::size_t> Read(std::span<char> buffer) = 0;
};

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Writes all of the bytes, or fails.
  virtual DosError Write(std::string_view bytes) = 0;
};

class StringSource final : public ByteSource {
 public:
  // The bytes must outlive the source.
  explicit StringSource(std::string_view bytes) : rest_(bytes) {}

  Result<std::size_t> Read(std::span<char> buffer) override {
    const std::size_t count = rest_.copy(buffer.data(), buffer.size());
    rest_.remove_prefix(count);
    return count;
  }

 private:
  std::string_view rest_;
};

class StringSink final : public ByteSink {
 public:
  DosError Write(std::string_view bytes) override {
    bytes_ += bytes;
    return DosError::kNone;
  }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace base
