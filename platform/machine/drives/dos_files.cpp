/*
 * Carries out DOS file operations on Linux directories, one of which serves as the root of each
 * drive. Paths mostly pass through Locate: Absolute joins them to the drive's current directory,
 * and Resolve finds the Linux path below the root. Failures come back as DosError, and names in
 * the form that DOS programs see. The current drive and directories are kept in an object that is
 * held by reference and that only ChangeDirectory changes here, so the same relative path can mean
 * another file after it.
 */
#include "platform/machine/drives/dos_files.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>

#include "base/dos_path.h"
#include "base/letters.h"
#include "base/text.h"
#include "platform/machine/drives/linux_file.h"
#include "platform/machine/drives/path_resolver.h"
#include "platform/machine/drives/replacement_file.h"
#include "platform/machine/drives/short_names.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Open calls itself with this path, so it must not count as a device name, or the calls would
// never end.
constexpr std::string_view kPrinterFile = "C:\\LPT1.PRN";

// In upper case. A device is there in every directory, and may be written with a colon.
std::optional<std::string> DeviceIn(std::string_view path) {
  // The end is trimmed before the name is cut out, so C:\X\nul: gives nul.
  const std::string_view name = base::FileNameOf(base::TrimRight(path, " .:"));
  if (!IsDeviceName(name)) return std::nullopt;
  return base::UpperLetters(name);
}

bool IsOnlyDrive(std::string_view path) {
  return base::DriveOf(path) && base::TrimRight(path).size() == 2;
}

Result<Folder> ReadForListing(const fs::path& path) {
  Result<Folder> folder = Folder::Read(path);
  // One whose names can be read but not their entries must not pass for empty.
  if (folder && access(path.c_str(), X_OK) != 0) return LastError();
  return folder;
}

bool IsDeletable(const DirEntry& entry) {
  // A link may go whatever its attributes are, because removing it leaves its target alone.
  return entry.is_link || !(entry.attributes & (DirEntry::kReadOnly | DirEntry::kDirectory));
}

}  // namespace

DosFiles::DosFiles(DriveRoots roots, CurrentDirectories& current)
    : roots_(std::move(roots)), current_(current) {
  // Roots are made real paths with links resolved, since DosPathOf compares them with canonical
  // paths. A root that does not exist yet is accepted, and one that cannot be resolved stays as
  // given.
  for (auto& [letter, root] : roots_) {
    std::error_code error;
    const fs::path real = fs::weakly_canonical(fs::absolute(root, error), error);
    if (!error) root = real;
  }
}

OpenFile DosFiles::Open(std::string_view path, OpenMode mode) {
  if (const auto device = DeviceIn(path)) {
    if (device == "NUL") return LinuxFile::OpenNull();
    // Writing to the printer is appended to a file. Reading from it, and any use of the other
    // devices, is denied.
    const bool prints = (device == kPrinterName || device == "PRN") && mode != OpenMode::kRead;
    return prints ? Open(kPrinterFile, OpenMode::kAppend) : DosError::kAccessDenied;
  }
  const Result<Place> place = Locate(path);
  if (!place) return place.Error();
  return LinuxFile::Open(place->linux_path, mode);
}

OpenFile DosFiles::Replace(std::string_view path, std::string_view backup_path) {
  // A device is written to directly, as there is no file to put another in place of.
  if (DeviceIn(path)) return Open(path, OpenMode::kCreate);
  const Result<Place> place = Locate(path);
  if (!place) return place.Error();
  if (backup_path.empty()) return OpenReplacement(place->linux_path);
  const Result<Place> backup = Locate(backup_path);
  if (!backup) return backup.Error();
  // Checked before the replacement is opened, so a backup that cannot be written is reported
  // before any new content is accepted.
  if (const DosError error = CheckWritable(backup->linux_path); Failed(error)) return error;
  return OpenReplacement(place->linux_path, backup->linux_path);
}

DosError DosFiles::Delete(std::string_view path) {
  const Result<Place> place = Locate(path);
  if (!place) return place.Error();
  const std::optional<DirEntry> entry = Describe(place->linux_path);
  if (!entry) return DosError::kFileNotFound;
  // unlink asks for write permission on the directory and not on the file, so the DOS rule for
  // read-only files has to be kept here.
  if (!IsDeletable(*entry)) return DosError::kAccessDenied;
  return Outcome(unlink(place->linux_path.c_str()));
}

DosError DosFiles::Rename(std::string_view from, std::string_view to) {
  const Result<Place> source = Locate(from);
  if (!source) return source.Error();
  const std::optional<DirEntry> entry = Describe(source->linux_path);
  if (!entry) return DosError::kFileNotFound;
  const Result<Place> target = Locate(to);
  if (!target) return target.Error();
  // Renaming a directory at or above the drive's current one would leave the stored current path
  // leading nowhere.
  if (entry->IsDirectory() && LiesWithin(CurrentFolderOn(from), source->linux_path)) {
    return DosError::kAccessDenied;
  }
  return RenameWithoutReplacing(source->linux_path, target->linux_path);
}

DosError DosFiles::MakeDirectory(std::string_view path) {
  const Result<Place> place = Locate(path);
  if (!place) return place.Error();
  return Outcome(mkdir(place->linux_path.c_str(), ACCESSPERMS));
}

DosError DosFiles::RemoveDirectory(std::string_view path) {
  const Result<Place> place = Locate(path);
  if (!place) return place.Error();
  const std::optional<DirEntry> entry = Describe(place->linux_path);
  if (!entry || !entry->IsDirectory()) return DosError::kPathNotFound;
  // No names are left after the drive, so this is its root.
  if (Absolute(path).names.empty()) return DosError::kAccessDenied;
  const fs::path current = CurrentFolderOn(path);
  if (current == place->linux_path) return DosError::kCurrentDirectory;
  // rmdir refuses a directory that still holds the current one, but unlink would remove a link
  // above it without complaint, so that case is caught here.
  if (LiesWithin(current, place->linux_path) && entry->is_link) return DosError::kAccessDenied;
  // A link to a directory is removed as a link, and the directory it points to stays.
  return Outcome((entry->is_link ? unlink : rmdir)(place->linux_path.c_str()));
}

Result<std::vector<DirEntry>> DosFiles::Search(std::string_view pattern) {
  const std::string_view mask = base::TrimRight(base::FileNameOf(pattern));
  // Without wildcards there is at most one match. An empty mask, as in a path that ends in a
  // backslash, matches nothing, and Locate is called only to learn of a worse error.
  if (!base::HasWildcards(mask)) {
    Result<DirEntry> entry = DosError::kFileNotFound;
    if (!mask.empty()) {
      entry = Find(pattern);
    } else if (const Result<Place> place = Locate(pattern); !place) {
      entry = place.Error();  // Not even the drive or the directory is there.
    }
    if (entry) return std::vector{*entry};
    // A search that finds nothing ends like one that has run out of entries; other errors are
    // passed on as they are.
    return entry.Error() == DosError::kFileNotFound ? DosError::kNoMoreFiles : entry.Error();
  }
  // The dot keeps the directory from being an empty path, which Locate refuses: *.TXT searches the
  // directory "." and C:*.TXT searches "C:.".
  const std::string directory = std::string(base::DirectoryOf(pattern)) + '.';
  const Result<Place> place = Locate(directory);
  if (!place) return place.Error();
  const Result<Folder> folder = ReadForListing(place->linux_path);
  if (!folder) return folder.Error();

  std::vector<DirEntry> entries = folder->Matching(mask);
  for (const std::string name : {".", ".."}) {
    // The root of a drive does not list these two names, even when the Linux directory behind it
    // has a parent.
    if (Absolute(directory).names.empty() || !base::MatchesMask(name, mask)) continue;
    const DirEntry entry = Describe(place->linux_path / name).value_or(DirEntry());
    // Inserting at the lower bound keeps the entries in order of name, provided that Matching
    // returned them so.
    entries.insert(
        std::ranges::lower_bound(entries, name, {}, &DirEntry::name),
        {.name = name, .attributes = DirEntry::kDirectory, .packed_time = entry.packed_time});
  }
  if (entries.empty()) return DosError::kNoMoreFiles;
  return entries;
}

Result<std::vector<ListedName>> DosFiles::ListNames(std::string_view directory) {
  const Result<Place> place = Locate(directory);
  if (!place) return place.Error();
  const Result<Folder> folder = ReadForListing(place->linux_path);
  if (!folder) return folder.Error();
  return folder->Names();
}

// One reading of the directory serves all the names. The outer Result fails when the directory
// cannot be read, the inner ones name by name.
Result<std::vector<Result<std::string>>> DosFiles::LookUp(std::string_view directory,
                                                          std::span<const std::string> names) {
  const Result<Place> place = Locate(directory);
  if (!place) return place.Error();
  const Result<Folder> folder = ReadForListing(place->linux_path);
  if (!folder) return folder.Error();
  return folder->LookupAll(names);
}

Result<DirEntry> DosFiles::Find(std::string_view path) {
  const Result<Place> place = Locate(path);
  if (!place) return place.Error();
  std::optional<DirEntry> entry = Describe(place->linux_path);
  if (!entry) return DosError::kFileNotFound;
  // The name shown is worked out from the folder the entry lies in. The folder that Locate has
  // already read is used if there is one; otherwise the parent is read, and an unreadable parent
  // counts as an empty folder.
  if (!entry->linux_name.empty()) {
    const Folder folder = place->folder
                              ? *place->folder
                              : Folder::Read(place->linux_path.parent_path()).ValueOr(Folder());
    entry->name = folder.ShownName(entry->linux_name);
  }
  return *entry;
}

bool DosFiles::SameFile(std::string_view one, std::string_view other) {
  const Result<Place> first = Locate(one);
  const Result<Place> second = Locate(other);
  std::error_code ignored;
  // This compares the files themselves and not their names, so two hard links to one file are the
  // same. A missing file makes it false.
  return first && second && fs::equivalent(first->linux_path, second->linux_path, ignored);
}

std::string DosFiles::FullPath(std::string_view path) const {
  AbsolutePath full = Absolute(path);
  for (std::string& name : full.names) {
    // Only short names and masks are put in upper case; a long name keeps its letters as typed.
    if (IsShortName(name) || base::HasWildcards(name)) name = base::UpperLetters(name);
  }
  return full.Text();
}

OpenFile DosFiles::ReplaceStamped(std::string_view path, const FileStamp& stamp) {
  if (DeviceIn(path)) return Open(path, OpenMode::kCreate);
  const Result<Place> place = Locate(path);
  if (!place) return place.Error();
  return OpenReplacement(place->linux_path, {}, stamp);
}

DosError DosFiles::SetStamp(std::string_view path, const FileStamp& stamp) {
  const Result<Place> place = Locate(path);
  return place ? ApplyStamp(place->linux_path, stamp) : place.Error();
}

// The attributes are not looked at, so a read-only file goes too. A directory is still refused, by
// unlink itself.
DosError DosFiles::DeleteEvenReadOnly(std::string_view path) {
  const Result<Place> place = Locate(path);
  return place ? Outcome(unlink(place->linux_path.c_str())) : place.Error();
}

Result<std::string> DosFiles::ReadLink(std::string_view path) {
  const Result<Place> place = Locate(path);
  if (!place) return place.Error();
  std::error_code error;
  const fs::path text = fs::read_symlink(place->linux_path, error);
  if (error) return DosError::kAccessDenied;
  // The text is given as stored in the link, not turned into a DOS path. MakeLink likewise stores
  // its text unchanged.
  return text.native();
}

DosError DosFiles::MakeLink(std::string_view path, std::string_view link_text) {
  const Result<Place> place = Locate(path);
  if (!place) return place.Error();
  const std::optional<DirEntry> old = Describe(place->linux_path);
  if (!old) return Outcome(symlink(std::string(link_text).c_str(), place->linux_path.c_str()));
  // Something is already there, so the link may take its place only if Delete would be allowed to
  // remove it.
  return IsDeletable(*old) ? ReplaceByLink(place->linux_path, link_text) : DosError::kAccessDenied;
}

bool DosFiles::Encloses(std::string_view directory, std::string_view path) {
  const Result<Place> outer = Locate(directory);
  const Result<Place> inner = Locate(path);
  if (!outer || !inner) return false;
  std::error_code ignored;
  // Climbs from the real place of the inner path to the Linux root, comparing each step with the
  // outer directory. A directory thus encloses itself, links do not mislead the climb, and the
  // inner path need not exist yet.
  for (fs::path step = fs::weakly_canonical(inner->linux_path, ignored);;
       step = step.parent_path()) {
    if (fs::equivalent(step, outer->linux_path, ignored)) return true;
    if (!step.has_relative_path()) return false;
  }
}

std::string DosFiles::Drives() const {
  std::string letters;
  for (const auto& [letter, root] : roots_) letters += letter;
  return letters;
}

char DosFiles::CurrentDrive() const { return current_.drive; }

Result<std::string> DosFiles::CurrentDirectoryOf(char drive) const {
  drive = base::UpperLetter(drive);
  if (!roots_.contains(drive)) return DosError::kBadDrive;
  return Absolute(std::string{drive, ':'}).Text();
}

DosError DosFiles::ChangeDirectory(std::string_view path) {
  const Result<Place> place = Locate(path);
  // The retry below happens at most once: for C: it asks for C:\, which is no longer only a drive.
  if (std::error_code ignored; !place || !fs::is_directory(place->linux_path, ignored)) {
    // A drive stays within reach when its current directory has been removed from outside.
    if (IsOnlyDrive(path)) return ChangeDirectory(std::string(path.substr(0, 2)) + '\\');
    return place ? DosError::kPathNotFound : place.Error();
  }
  if (const DosError error = Outcome(access(place->linux_path.c_str(), X_OK)); Failed(error)) {
    return error;
  }
  const char drive = Absolute(path).drive;
  // The stored path is built from where the directory lies below the root, in the names that are
  // shown, and not from the text that was typed.
  const Result<std::vector<std::string>> names = ShownNames(roots_.at(drive), place->linux_path);
  if (!names) return names.Error();
  const AbsolutePath shown = {drive, *names};
  // Tested before anything is stored, so a failure leaves the old current directory in force.
  if (shown.Text().size() > CurrentDirectories::kMaxPathLength) return DosError::kPathNotFound;

  auto& stored = current_.below_root[drive - 'A'];
  // copy adds no terminating zero, and Absolute reads the text up to one, so what remained of a
  // longer old path must be cleared first.
  stored = {};
  shown.BelowRoot().copy(stored.data(), CurrentDirectories::kMaxPathLength);
  current_.drive = drive;
  return DosError::kNone;
}

Result<DiskSpace> DosFiles::Space(char drive) {
  drive = base::UpperLetter(drive);
  if (!roots_.contains(drive)) return DosError::kBadDrive;
  // One letter can span several file systems; the one that counts is where the user is.
  struct statvfs status;
  // If the current directory is gone, the drive's root is measured instead.
  if (statvfs(CurrentFolderOn(std::string{drive, ':'}).c_str(), &status) != 0 &&
      statvfs(roots_.at(drive).c_str(), &status) != 0) {
    return DosError::kBadDrive;
  }
  // f_bavail leaves out the blocks reserved for the superuser. With fragments of 4096 bytes, 1000
  // available blocks are 4,096,000 free bytes.
  return DiskSpace{.total_bytes = static_cast<std::int64_t>(status.f_blocks * status.f_frsize),
                   .free_bytes = static_cast<std::int64_t>(status.f_bavail * status.f_frsize),
                   .cluster_bytes = static_cast<int>(status.f_frsize)};
}

std::optional<std::string> DosFiles::DosPathOf(const fs::path& linux_path) const {
  std::error_code error;
  const fs::path given = fs::absolute(linux_path, error);
  // A link that is named stays the link, so that deleting it does not delete what it points to.
  const bool names_link = fs::is_symlink(given, error);
  // For a link only the parent is resolved, and the link's own name is put back afterwards.
  fs::path real = fs::canonical(names_link ? given.parent_path() : given, error);
  if (error) return std::nullopt;
  if (names_link) real /= given.filename();

  const DriveRoots::value_type* nearest = nullptr;
  for (const auto& drive : roots_) {
    // The longest root that holds the path wins: with C at /home and D at /home/work, the file
    // /home/work/a belongs to D. Of equal roots the first letter is kept.
    const bool nearer = !nearest || drive.second.native().size() > nearest->second.native().size();
    if (nearer && LiesWithin(real, drive.second)) nearest = &drive;
  }
  if (!nearest) return std::nullopt;
  const Result<std::vector<std::string>> names = ShownNames(nearest->second, real);
  if (!names) return std::nullopt;
  return AbsolutePath{nearest->first, *names}.Text();
}

AbsolutePath DosFiles::Absolute(std::string_view path) const {
  const std::optional<char> drive = base::DriveOf(path);
  AbsolutePath absolute = {.drive = drive.value_or(current_.drive)};
  // The drive's current directory is followed first and the typed path after it: with D at \WORK,
  // D:A.TXT becomes WORK, then A.TXT. Locate checks the drive only later, so below_root needs an
  // entry even for letters without a root.
  absolute.Follow(current_.below_root[absolute.drive - 'A'].data());
  absolute.Follow(path.substr(drive ? 2 : 0));
  return absolute;
}

Result<Place> DosFiles::Locate(std::string_view path) const {
  // An empty name must never come to mean the current directory.
  if (base::Trim(path).empty()) return DosError::kPathNotFound;
  const AbsolutePath absolute = Absolute(path);
  if (!roots_.contains(absolute.drive)) return DosError::kBadDrive;
  return Resolve(roots_.at(absolute.drive), absolute.names);
}

fs::path DosFiles::CurrentFolderOn(std::string_view path) const {
  // A drive alone means its current directory. The result is empty when that cannot be located,
  // which makes statvfs in Space fail and turn to the root.
  const Result<Place> place = Locate(std::string{Absolute(path).drive, ':'});
  return place ? place->linux_path : fs::path();
}

}  // namespace platform
