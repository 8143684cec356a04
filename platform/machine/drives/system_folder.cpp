#include "platform/machine/drives/system_folder.h"

#include "base/code_page.h"
#include "platform/machine/drives/folder.h"
#include "platform/machine/drives/linux_file.h"
#include "platform/machine/drives/replacement_file.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

bool CopyWhole(const fs::path& from, const fs::path& to) {
  const fs::path temporary = TemporaryNameBeside(to);
  std::error_code error;
  fs::copy_file(from, temporary, error);
  // The user may edit his copy even when the build's is read-only.
  if (!error) fs::permissions(temporary, fs::perms::owner_write, fs::perm_options::add, error);
  if (!error && !Failed(RenameWithoutReplacing(temporary, to))) return true;
  fs::remove(temporary, error);
  return fs::exists(to, error);  // Another host may have been quicker.
}

}  // namespace

bool FillSystemFolder(const fs::path& share_dir, const fs::path& system_folder) {
  std::error_code error;
  fs::create_directories(system_folder, error);
  const Result<Folder> present = Folder::Read(system_folder);
  if (!present) return false;
  bool complete = true;
  for (const fs::directory_entry& shipped : fs::directory_iterator(share_dir, error)) {
    const std::string name = shipped.path().filename();
    const Result<std::string> found = present->Lookup(base::FromUtf8(name));
    if (shipped.is_directory(error)) {
      complete &= FillSystemFolder(shipped.path(), system_folder / (found ? *found : name));
    } else if (found.Error() == DosError::kFileNotFound) {
      complete &= CopyWhole(shipped.path(), system_folder / name);
    }
  }
  return complete && !error;
}

}  // namespace platform
