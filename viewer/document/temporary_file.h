// A file that is deleted with its owner. It is always a new one, so no file of the user's is hit.
#pragma once

#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "platform/api/files.h"

namespace viewer {

class TemporaryFile {
 public:
  // Takes `wanted_name` if there is one and it is free, and otherwise a number with ".TMP".
  TemporaryFile(platform::Files& files, std::minstd_rand& random, std::string_view directory,
                std::string_view wanted_name = {});
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Empty when the file could not be created.
  const std::string& Path() const { return path_; }
  // The open file, once; null when it could not be created.
  std::unique_ptr<platform::File> TakeFile() { return std::move(file_); }
  // Why it could not be created, or kNone.
  base::DosError Error() const { return error_; }

 private:
  platform::Files& files_;
  std::string path_;
  std::unique_ptr<platform::File> file_;
  base::DosError error_ = base::DosError::kNone;
};

}  // namespace viewer
