/*
 * Decides whether a copy fits by comparing the source's size with the free space plus the size of
 * the file it would replace. Main passes two names to Judge, whose verdict is the exit code.
 */
#include "batchtools/diskfit/diskfit.h"

#include "base/dos_path.h"

namespace diskfit {
namespace {

enum ExitCode { kFitsAsNew = 0, kFitsInPlace = 1, kDoesNotFit = 2 };

// At -1 even a source of 0 bytes does not fit on a drive that cannot be read.
constexpr platform::DiskSpace kNoDrive{.free_bytes = -1};

// A batch file that joins "C:\" and "\NAME" makes "C:\\NAME".
std::string WithSingleRoot(std::string path) {
  constexpr std::size_t kRoot = 2;
  // Looks only right behind the drive and colon, so doubled backslashes elsewhere stay.
  if (path.find("\\\\", kRoot) == kRoot) path.erase(kRoot, 1);
  return path;
}

base::Result<std::int64_t> SizeOf(platform::Files& files, const std::string& path) {
  const platform::OpenFile file = files.Open(WithSingleRoot(path), platform::OpenMode::kRead);
  if (!file) return file.Error();
  return (*file)->Size();
}

ExitCode Judge(platform::Files& files, const std::string& source, const std::string& target) {
  const char drive = base::DriveOf(target).value_or(files.CurrentDrive());
  const std::int64_t free_bytes = files.Space(drive).ValueOr(kNoDrive).free_bytes;
  const auto replaced = SizeOf(files, target);
  // A source of 100 bytes over an old file of 40 needs 60 free bytes. A source that cannot be
  // opened counts as 0.
  if (SizeOf(files, source).ValueOr(0) > free_bytes + (replaced ? *replaced : 0)) {
    return kDoesNotFit;
  }
  // Only "file not found" means a new target; a missing directory, for example, gives
  // kFitsInPlace.
  return replaced.Error() == base::DosError::kFileNotFound ? kFitsAsNew : kFitsInPlace;
}

}  // namespace

int Main(const platform::Services& services) {
  std::vector<std::string> names = services.process.Arguments();
  // Missing arguments become empty names and surplus ones are dropped.
  names.resize(2);
  return Judge(services.files, names[0], names[1]);
}

}  // namespace diskfit
