// A fresh Linux folder that goes with all its contents when this does.
#pragma once

#include <filesystem>

namespace platform::testing {

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Makes the folder if it is not there yet.
  std::filesystem::path Subfolder(const std::filesystem::path& name) const;

 private:
  std::filesystem::path path_;
};

}  // namespace platform::testing
