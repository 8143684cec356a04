/*
 * Walks the shipped tree and the user's folder side by side and decides for each file whether to
 * copy, replace or leave it. FillSystemFolder loads the record of the last fill, lets Filler
 * recurse through the directories, and then stores the new record that Filler built on the way.
 * The decision rests on three hashes: what ships now, what lies on the drive, and what the host
 * once put there. Failures do not stop the walk; they clear `complete` in the shared report.
 */
#include "platform/machine/drives/system_folder.h"

#include <fstream>
#include <iterator>

#include "base/code_page.h"
#include "platform/machine/drives/folder.h"
#include "platform/machine/drives/linux_file.h"
#include "platform/machine/drives/programs_own_files.h"
#include "platform/machine/drives/replacement_file.h"
#include "platform/machine/drives/shipped_manifest.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The folder of the system's programs, where the manifest lives.
constexpr std::string_view kProgramFolder = "TALK";

// Copies to a temporary name in the same directory and then renames, so `to` never shows a
// half-written file. The rename refuses an existing target, which protects a file that appeared
// since the lookup.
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

// The source is read in full before the replacement is opened, so a source that cannot be opened
// leaves the target alone. A failed Write returns before Close, and without Close the old file
// stays.
bool ReplaceWhole(const fs::path& from, const fs::path& to) {
  std::ifstream source(from, std::ios::binary);
  const std::string content{std::istreambuf_iterator<char>(source), {}};
  if (!source.is_open() || source.bad()) return false;
  const OpenFile replacement = OpenReplacement(to);
  return replacement && !Failed((*replacement)->Write(content)) && !Failed((*replacement)->Close());
}

// Carries the old record, the report and the new record through the recursion. It holds the first
// two by reference, so both must outlive it. The new record starts empty, and so a name that no
// longer ships drops out of it.
class Filler {
 public:
  Filler(const ShippedManifest& before, FillReport& report) : before_(before), report_(report) {}

  // `name` is the folder's path below the system folder as shipped, `dos_name` as it is on C:.
  void Fill(const fs::path& shipped_dir, const fs::path& present_dir, const std::string& name,
            const std::string& dos_name) {
    std::error_code error;
    fs::create_directories(present_dir, error);
    const Result<Folder> present = Folder::Read(present_dir);
    if (!present) {
      report_.complete = false;
      return;
    }
    for (const fs::directory_entry& shipped : fs::directory_iterator(shipped_dir, error)) {
      const std::string shipped_name = shipped.path().filename();
      // The lookup ignores case and yields the spelling on the drive: a shipped TALK finds the
      // user's "talk", and the walk goes on inside that. `child` keeps the shipped spelling, so
      // the keys of the record do not depend on how the user spells his folders.
      const Result<std::string> found = present->Lookup(base::FromUtf8(shipped_name));
      const std::string present_name = found ? *found : shipped_name;
      const std::string child = name + shipped_name;
      const std::string dos_child = dos_name + shipped_name;
      if (shipped.is_directory(error)) {
        Fill(shipped.path(), present_dir / present_name, child + '/', dos_child + '\\');
      } else if (found.Error() == DosError::kFileNotFound) {
        Copy(shipped.path(), present_dir / shipped_name, child);
      } else if (found && !IsProgramsOwnFile(child)) {
        Update(shipped.path(), present_dir / present_name, child, dos_child);
      }
    }
    if (error) report_.complete = false;
  }

  const ShippedManifest& After() const { return after_; }

 private:
  void Copy(const fs::path& shipped, const fs::path& present, const std::string& name) {
    const std::optional<ContentHash> hash = HashOfFile(shipped);
    // Hashing comes first, so that a file is recorded only with a known hash and after its copy
    // has succeeded.
    if (!hash || !CopyWhole(shipped, present)) {
      report_.complete = false;
    } else if (!IsProgramsOwnFile(name)) {
      after_.Set(name, *hash);
    }
  }

  void Update(const fs::path& shipped, const fs::path& present, const std::string& name,
              const std::string& dos_name) {
    const std::optional<ContentHash> now_shipped = HashOfFile(shipped);
    const std::optional<ContentHash> there = HashOfFile(present);
    if (!now_shipped || !there) return;  // A directory of the user's, say: none of ours.
    const std::optional<ContentHash> put_there = before_.Find(name);
    if (*there == *now_shipped) return after_.Set(name, *now_shipped);
    // Still as the host put it there, so it may be replaced: recorded "loop 1", found "loop 1",
    // shipped "loop 2". With no record the two sides differ, because `there` holds a value here.
    if (put_there == there) {
      if (ReplaceWhole(shipped, present)) return after_.Set(name, *now_shipped);
      report_.complete = false;
      // The old hash stays on record, so the next fill still sees an unedited file and tries
      // again.
      return after_.Set(name, *put_there);
    }
    // The user's own. Without a record it may be, so it stays too.
    if (put_there != now_shipped) report_.kept.push_back({"C:\\" + dos_name, shipped});
    // Recording the new version although it was not installed is what makes the next fill quiet.
    // With "settings 1" on record, "my settings" on the drive and "settings 2" shipped, the file
    // is named once; next time the record equals what ships.
    after_.Set(name, *now_shipped);
  }

  const ShippedManifest& before_;
  FillReport& report_;
  ShippedManifest after_;
};

// Nothing while there is no program folder.
std::optional<fs::path> ManifestFile(const fs::path& system_folder) {
  // The folder is looked up and not assumed, as the drive may spell it "talk".
  const Result<Folder> root = Folder::Read(system_folder);
  const Result<std::string> programs =
      root ? root->Lookup(kProgramFolder) : Result<std::string>(root.Error());
  if (!programs) return std::nullopt;
  return system_folder / *programs / ShippedManifest::kFileName;
}

}  // namespace

FillReport FillSystemFolder(const fs::path& share_dir, const fs::path& system_folder,
                            const ShippedManifest& unrecorded) {
  const std::optional<fs::path> old_file = ManifestFile(system_folder);
  std::error_code error;
  // A drive without the program folder has had nothing put on it, so its record is empty. Where
  // the folder exists but the record does not, `unrecorded` stands in for it.
  const ShippedManifest before = !old_file                      ? ShippedManifest{}
                                 : fs::exists(*old_file, error) ? ShippedManifest::Read(*old_file)
                                                                : unrecorded;
  FillReport report;
  Filler filler(before, report);
  filler.Fill(share_dir, system_folder, "", "");
  // Looked up a second time because the fill may just have created the program folder. A record
  // that came out the same is not written again.
  const std::optional<fs::path> file = ManifestFile(system_folder);
  if (file && filler.After() != before && !filler.After().Write(*file)) report.complete = false;
  return report;
}

}  // namespace platform
