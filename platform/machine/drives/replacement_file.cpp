/*
 * Replaces files so that the old one stays whole until the new one is complete. OpenReplacement
 * opens a temporary file beside the target, and the caller writes to it as to any LinuxFile. Close
 * then puts it in place with a rename, after keeping the old file as a backup if one is wanted. A
 * ReplacementFile destroyed without Close deletes its temporary file and leaves the target alone.
 */
#include "platform/machine/drives/replacement_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <tuple>

#include "platform/machine/drives/linux_file.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Also of a link whose target is still to be made.
fs::path EndOfLinks(fs::path path) {
  // The limit ends the walk when links lead in a circle.
  constexpr int kMaxLinks = 40;
  std::error_code error;
  for (int links = 0; links < kMaxLinks; ++links) {
    const fs::path target = fs::read_symlink(path, error);
    if (error) break;
    // A relative target counts from the link's own folder; an absolute one replaces the whole
    // path.
    path = path.parent_path() / target;
  }
  return path;
}

// The old file never leaves its place: it gets a second name or, where there are no hard links, a
// copy.
DosError KeepAs(const fs::path& path, const fs::path& backup) {
  std::error_code error;
  // If the backup is already the same file, there is nothing to do. A rename between two names of
  // one file does nothing, so the temporary name would be left behind.
  if (!fs::exists(path, error) || fs::equivalent(path, backup, error)) return DosError::kNone;
  // A hard link cannot be made over an existing name, but a rename replaces an older backup in one
  // step.
  const fs::path temporary = TemporaryNameBeside(backup);
  fs::create_hard_link(path, temporary, error);
  if (error) fs::copy_file(path, temporary, error);
  if (!error) fs::rename(temporary, backup, error);
  if (!error) return DosError::kNone;
  unlink(temporary.c_str());
  return DosError::kWriteFault;
}

// fsync on a file does not cover its entry in the directory, so the rename needs this one. The
// file is already in place, so a failure is not reported.
void SyncDirectory(const fs::path& path) {
  const Descriptor directory(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory) fsync(directory.Number());
}

class ReplacementFile final : public LinuxFile {
 public:
  ReplacementFile(Descriptor descriptor, fs::path temporary, fs::path target, fs::path backup,
                  std::optional<FileStamp> stamp)
      : LinuxFile(std::move(descriptor)),
        temporary_(std::move(temporary)),
        target_(std::move(target)),
        backup_(std::move(backup)),
        stamp_(stamp) {}

  ~ReplacementFile() override {
    if (!outcome_) unlink(temporary_.c_str());
  }

  DosError Close() override {
    // The work is done once; later calls give the first outcome again.
    if (!outcome_) {
      outcome_ = PutInPlace();
      if (Failed(*outcome_)) unlink(temporary_.c_str());
    }
    return *outcome_;
  }

 private:
  DosError PutInPlace() {
    // The order matters. The stamp comes after the last write, which would change the time, and
    // before Sync, which also reports earlier write errors. The backup must be made before the
    // rename, which takes the old file's name away. Any failure up to the rename leaves the target
    // as it was.
    DosError error = stamp_ ? ApplyStamp(temporary_, *stamp_) : DosError::kNone;
    if (!Failed(error)) error = Sync();
    if (!Failed(error)) error = LinuxFile::Close();
    if (!Failed(error) && !backup_.empty()) error = KeepAs(target_, backup_);
    if (!Failed(error)) error = Outcome(rename(temporary_.c_str(), target_.c_str()));
    if (!Failed(error)) SyncDirectory(target_.parent_path());
    return error;
  }

  fs::path temporary_;
  fs::path target_;
  fs::path backup_;
  std::optional<FileStamp> stamp_;
  std::optional<DosError> outcome_;
};

}  // namespace

OpenFile OpenReplacement(const fs::path& path, const fs::path& backup,
                         const std::optional<FileStamp>& stamp) {
  // A rename needs write permission only on the directory, so it would replace a read-only file
  // without complaint.
  if (const DosError error = CheckWritable(path); Failed(error)) return error;
  // The file at the end of the links is replaced, so the links themselves stay. The temporary file
  // lies beside it because a rename cannot cross file systems.
  const fs::path target = EndOfLinks(path);
  const fs::path temporary = TemporaryNameBeside(target);
  struct stat old;
  const bool exists = stat(target.c_str(), &old) == 0;
  // Readable by the owner alone until the old file's or the stamp's permissions are set.
  Descriptor descriptor(open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC,
                             exists || stamp ? S_IRUSR | S_IWUSR : DEFFILEMODE));
  if (!descriptor) return LastError();
  if (exists && !stamp) {
    // Neither is possible on every file system, and neither is worth the user's text.
    std::ignore = fchown(descriptor.Number(), old.st_uid, old.st_gid);
    fchmod(descriptor.Number(), old.st_mode & ACCESSPERMS);
  }
  return std::make_unique<ReplacementFile>(std::move(descriptor), temporary, target, backup, stamp);
}

DosError ReplaceByLink(const fs::path& path, std::string_view link_text) {
  // symlink fails on a name that exists, so the link is made aside and renamed over it.
  const fs::path temporary = TemporaryNameBeside(path);
  if (symlink(std::string(link_text).c_str(), temporary.c_str()) != 0) return LastError();
  const DosError error = Outcome(rename(temporary.c_str(), path.c_str()));
  if (Failed(error)) unlink(temporary.c_str());
  return error;
}

fs::path TemporaryNameBeside(const fs::path& path) {
  // The thread number keeps threads and processes running at once from choosing the same name; the
  // counter passes over names already there. The name is only found free, not reserved.
  const std::string stem = ".talkdesk-" + std::to_string(gettid()) + '-';
  for (int number = 0;; ++number) {
    fs::path name = path.parent_path() / (stem + std::to_string(number));
    if (struct stat status; lstat(name.c_str(), &status) != 0) return name;
  }
}

}  // namespace platform
