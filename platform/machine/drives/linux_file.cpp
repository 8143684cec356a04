/*
 * Puts Linux descriptors behind the File interface and turns errno into DOS errors.
 * LinuxFile::Open vets a path before and after opening it, and reads and writes then loop until
 * all is done or fails. A failed write is remembered, so that Close and Sync report it even if the
 * caller ignored it. Since errors pass through errno, LastError must come right after the call
 * that failed.
 */
#include "platform/machine/drives/linux_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {
namespace {

// kUpdate needs an existing file, kCreate empties one, and kCreateNew fails on one with EEXIST,
// which LastError turns into kAccessDenied. With kAppend each write goes to the end, wherever Seek
// has been.
int OpenFlags(OpenMode mode) {
  switch (mode) {
    case OpenMode::kRead: return O_RDONLY;
    case OpenMode::kUpdate: return O_RDWR;
    case OpenMode::kCreate: return O_RDWR | O_CREAT | O_TRUNC;
    case OpenMode::kCreateNew: return O_RDWR | O_CREAT | O_EXCL;
    case OpenMode::kAppend: return O_WRONLY | O_CREAT | O_APPEND;
  }
  return O_RDONLY;
}

}  // namespace

DosError LastError() {
  switch (errno) {
    case ENOENT: return DosError::kFileNotFound;
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG: return DosError::kPathNotFound;
    case EXDEV: return DosError::kNotSameDevice;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return DosError::kWriteFault;
    case EIO: return DosError::kReadFault;
    default: return DosError::kAccessDenied;
  }
}

DosError Outcome(int call_result) { return call_result == 0 ? DosError::kNone : LastError(); }

DosError CheckWritable(const std::filesystem::path& path) {
  struct stat status;
  // stat follows links, so the target counts. A missing file is no obstacle, since the caller may
  // be about to create it.
  if (stat(path.c_str(), &status) != 0) return errno == ENOENT ? DosError::kNone : LastError();
  // The permission bit is tested apart from access(), which lets the superuser write to a
  // read-only file.
  if (!S_ISREG(status.st_mode) || IsReadOnly(status)) return DosError::kAccessDenied;
  return Outcome(access(path.c_str(), W_OK));
}

DosError RenameWithoutReplacing(const std::filesystem::path& from,
                                const std::filesystem::path& to) {
  // With RENAME_NOREPLACE the kernel does the check and the renaming in one step. A name that is
  // taken gives EEXIST, hence kAccessDenied.
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return DosError::kNone;
  }
  if (errno != EINVAL && errno != ENOSYS) return LastError();
  // Network and FUSE file systems do not know the flag.
  if (struct stat status; lstat(to.c_str(), &status) == 0) return DosError::kAccessDenied;
  return Outcome(rename(from.c_str(), to.c_str()));
}

DosError ApplyStamp(const std::filesystem::path& path, const FileStamp& stamp) {
  const auto done = [](int result) { return result == 0 || errno == EPERM || errno == ENOTSUP; };
  // UTIME_OMIT leaves the time of last access as it is; only the time of modification is set.
  const timespec times[] = {{.tv_nsec = UTIME_OMIT},
                            {stamp.modified_seconds, stamp.modified_nanoseconds}};
  return done(utimensat(AT_FDCWD, path.c_str(), times, 0)) &&
                 done(chmod(path.c_str(), stamp.permissions & ACCESSPERMS))
             ? DosError::kNone
             : LastError();
}

// The number is given up before close is called, so a second Close or the destructor does nothing
// and reports success. Closing a number twice could hit a file opened in the meantime.
bool Descriptor::Close() { return number_ < 0 || close(std::exchange(number_, -1)) == 0; }

OpenFile LinuxFile::Open(const std::filesystem::path& path, OpenMode mode) {
  if (mode != OpenMode::kRead) {
    // Must come before open, because O_TRUNC empties the file at once.
    if (const DosError error = CheckWritable(path); Failed(error)) return error;
  }
  // O_NONBLOCK keeps the opening of a FIFO from waiting for its other end, and O_NOCTTY keeps a
  // terminal from becoming the controlling one. The type is then checked on the descriptor, so it
  // is that of the very file that was opened.
  Descriptor descriptor(
      open(path.c_str(), OpenFlags(mode) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, DEFFILEMODE));
  struct stat status;
  if (!descriptor || fstat(descriptor.Number(), &status) != 0) return LastError();
  if (!S_ISREG(status.st_mode)) return DosError::kAccessDenied;
  return std::make_unique<LinuxFile>(std::move(descriptor));
}

OpenFile LinuxFile::OpenNull() {
  Descriptor descriptor(open("/dev/null", O_RDWR | O_CLOEXEC));
  if (!descriptor) return LastError();
  return std::make_unique<LinuxFile>(std::move(descriptor));
}

Result<std::size_t> LinuxFile::Read(std::span<char> buffer) {
  std::size_t done = 0;
  // read may give less than asked for, so only a count of 0 means the end. With 60 bytes left and
  // a buffer of 100, the result is 60.
  while (done < buffer.size()) {
    const ssize_t count = read(Number(), buffer.data() + done, buffer.size() - done);
    if (count == 0) break;
    if (count > 0) done += count;
    if (count < 0 && errno != EINTR) return DosError::kReadFault;
  }
  return done;
}

DosError LinuxFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(Number(), bytes.data(), bytes.size());
    if (count > 0) {
      bytes.remove_prefix(count);
    } else if (count == 0 || errno != EINTR) {
      // The error stays in `write_error_` even if later writes succeed.
      return write_error_ = DosError::kWriteFault;
    }
  }
  return DosError::kNone;
}

DosError LinuxFile::Seek(std::int64_t offset) {
  return lseek(Number(), offset, SEEK_SET) < 0 ? LastError() : DosError::kNone;
}

Result<std::int64_t> LinuxFile::Size() {
  struct stat status;
  if (fstat(Number(), &status) != 0) return LastError();
  return status.st_size;
}

DosError LinuxFile::Truncate() {
  // Makes the current position the size, which can also lengthen the file, with zeros.
  return Outcome(ftruncate(Number(), lseek(Number(), 0, SEEK_CUR)));
}

DosError LinuxFile::Close() { return descriptor_.Close() ? write_error_ : DosError::kWriteFault; }

DosError LinuxFile::Sync() {
  const bool synced = fsync(Number()) == 0 || errno == EINVAL;  // Not every file system can.
  return synced ? write_error_ : DosError::kWriteFault;
}

}  // namespace platform
