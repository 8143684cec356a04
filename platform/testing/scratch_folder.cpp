/*
 * Makes a uniquely named temporary folder on construction and removes it on destruction.
 */
#include "platform/testing/scratch_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace platform::testing {

ScratchFolder::ScratchFolder() {
  // mkdtemp replaces the six X in place, so it needs a string it may change.
  std::string name = std::filesystem::temp_directory_path() / "talkdesk-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  path_ = name;
}

ScratchFolder::~ScratchFolder() {
  // Removal errors are dropped, since an exception leaving a destructor would end the program.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ScratchFolder::Subfolder(const std::filesystem::path& name) const {
  std::filesystem::create_directories(path_ / name);
  return path_ / name;
}

}  // namespace platform::testing
