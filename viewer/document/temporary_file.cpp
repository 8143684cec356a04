/*
 * Picks a free name, creates the file, and deletes it in the destructor.
 */
#include "viewer/document/temporary_file.h"

#include <tuple>

#include "base/dos_path.h"

namespace viewer {
namespace {

constexpr int kNumberedNames = 10000;

}  // namespace

TemporaryFile::TemporaryFile(platform::Files& files, std::minstd_rand& random,
                             std::string_view directory, std::string_view wanted_name)
    : files_(files) {
  const auto first_number = random();
  std::string path = wanted_name.empty() ? "" : base::JoinPath(directory, wanted_name);
  for (int i = 0; i < kNumberedNames && (path.empty() || files.Find(path)); ++i) {
    // Numbers wrap around: from 9998 the next names are 9999.TMP and 0.TMP.
    path = base::JoinPath(directory, std::to_string((first_number + i) % kNumberedNames) + ".TMP");
  }
  platform::OpenFile opened = files.Open(path, platform::OpenMode::kCreateNew);
  error_ = opened.Error();
  file_ = std::move(opened).ValueOr(nullptr);
  // The path is kept only for a file created here, so the destructor cannot delete another one.
  // The full path still holds if the current directory changes.
  if (file_) path_ = files.FullPath(path);
}

TemporaryFile::~TemporaryFile() {
  if (!path_.empty()) std::ignore = files_.Delete(path_);
}

}  // namespace viewer
