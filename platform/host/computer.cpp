/*
 * Finds the folders and the memory figure that the host needs, from the environment, the user
 * database and /proc. ChooseDrives settles the drives first and then checks each root, so that
 * later code gets existing folders with absolute paths free of symbolic links.
 */
#include "platform/host/computer.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <limits>

#include "platform/host/options.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> FolderVariable(const char* name) {
  const char* const value = std::getenv(name);
  // A variable that is set but empty counts as unset.
  return value && *value ? std::optional<fs::path>(value) : std::nullopt;
}

fs::path Home() {
  if (const auto home = FolderVariable("HOME")) return *home;
  if (const passwd* const user = getpwuid(getuid())) return user->pw_dir;
  throw StartError("HOME is not set; name the folders with --drive",
                   "Не зада+на дома+шняя па+пка.");
}

fs::path SystemFolder() {
  const auto data_home = FolderVariable("XDG_DATA_HOME");
  return (data_home ? *data_home : Home() / ".local/share") / "talkdesk";
}

}  // namespace

DriveRoots ChooseDrives(DriveRoots asked) {
  // The defaults apply only when no drive was asked for: asking for D alone gives C and D, without
  // E.
  DriveRoots drives = asked.empty() ? DriveRoots{{'D', Home()}, {'E', "/"}} : std::move(asked);
  std::error_code ignored;
  // Only the system folder of one's own is made: a mistyped one would start empty without a word.
  if (!drives.contains('C')) fs::create_directories(drives['C'] = SystemFolder(), ignored);
  for (auto& [letter, root] : drives) {
    if (!fs::is_directory(root, ignored)) {
      throw StartError(std::string("drive ") + letter + ": there is no folder " + root.string(),
                       "Нет па+пки " + root.string() + " для ди+ска " + letter + ".");
    }
    // Comes after the check because canonical throws on a path that does not exist.
    root = fs::canonical(root);
  }
  return drives;
}

fs::path ProgramsFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// For an executable in /opt/desk/bin this is /opt/desk/share.
fs::path ShippedFilesFolder() { return ProgramsFolder().parent_path() / "share"; }

std::int32_t AvailableMemory() {
  constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
  std::ifstream figures("/proc/meminfo");
  for (std::string word; figures >> word;) {
    if (std::int64_t kilobytes = 0; word == "MemAvailable:" && figures >> kilobytes) {
      // The figure is in units of 1024 bytes, so 2097152 makes 2147483648, one more than kMost,
      // and is cut to it. The product needs 64 bits.
      return static_cast<std::int32_t>(std::min(kilobytes * 1024, kMost));
    }
  }
  return kMost;
}

}  // namespace platform
