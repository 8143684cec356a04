// Open Linux files, and Linux errors as DOS errors.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <utility>

#include "platform/api/files.h"

namespace platform {

// What `errno` means to a program.
DosError LastError();
// For a system call that gives 0 on success.
DosError Outcome(int call_result);

// Holds for the superuser too, whom Linux would let write anyway.
inline bool IsReadOnly(const struct stat& status) { return !(status.st_mode & S_IWUSR); }
// kAccessDenied for what exists but is no file that we may write to.
DosError CheckWritable(const std::filesystem::path& path);

DosError RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// What a file system cannot hold, as FAT cannot hold permissions, is left out without an error.
DosError ApplyStamp(const std::filesystem::path& path, const FileStamp& stamp);

class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(Descriptor&& other) : number_(std::exchange(other.number_, -1)) {}
  ~Descriptor() { Close(); }

  explicit operator bool() const { return number_ >= 0; }
  int Number() const { return number_; }
  bool Close();

 private:
  int number_;
};

class LinuxFile : public File {
 public:
  // Only a regular file is opened: a FIFO or a device could block for ever.
  static OpenFile Open(const std::filesystem::path& path, OpenMode mode);
  // Swallows what is written and has nothing to read.
  static OpenFile OpenNull();

  explicit LinuxFile(Descriptor descriptor) : descriptor_(std::move(descriptor)) {}

  Result<std::size_t> Read(std::span<char> buffer) override;
  DosError Write(std::string_view bytes) override;
  DosError Seek(std::int64_t offset) override;
  Result<std::int64_t> Size() override;
  DosError Truncate() override;
  DosError Close() override;

 protected:
  int Number() const { return descriptor_.Number(); }
  // Returns once the bytes are on the disk; fails if any write has failed.
  DosError Sync();

 private:
  Descriptor descriptor_;
  DosError write_error_ = DosError::kNone;
};

}  // namespace platform
