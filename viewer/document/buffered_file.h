// Reads small pieces from anywhere in a file, and is cheap for neighbours in either direction.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/api/files.h"

namespace viewer {

class BufferedFile {
 public:
  static constexpr std::size_t kMaxPiece = 8192;

  // Without a file it reads like an empty one.
  explicit BufferedFile(std::unique_ptr<platform::File> file = nullptr);

  std::int64_t Size() const { return size_; }
  // Valid until the next call. Shorter than `count` at the end of the file or after a fault.
  std::string_view Read(std::int64_t offset, std::size_t count);
  // How many reads have given less than the file should hold.
  int Faults() const { return faults_; }

 private:
  void Refill(std::int64_t offset);

  std::unique_ptr<platform::File> file_;
  std::int64_t size_ = 0;
  std::int64_t start_ = 0;
  std::string buffer_;
  int faults_ = 0;
};

BufferedFile OpenBuffered(platform::Files& files, std::string_view path);

}  // namespace viewer
