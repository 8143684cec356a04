// The user's files, by DOS paths and with DOS manners: names are case-blind, trailing blanks and a
// final dot do not count, and every drive has a current directory. A Linux name that is not 8.3
// shows as an alias; a name that a program gives is never shortened.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_streams.h"
#include "base/result.h"
#include "platform/api/clock.h"

namespace platform {

using base::DosError;
using base::Failed;
using base::Result;

// Writing to this name prints.
inline constexpr std::string_view kPrinterName = "LPT1";

// Not buffered. Read fills the whole buffer unless the file ends first.
class File : public base::ByteSource, public base::ByteSink {
 public:
  virtual DosError Seek(std::int64_t offset) = 0;
  virtual Result<std::int64_t> Size() = 0;
  // Cuts the file at the current place.
  virtual DosError Truncate() = 0;
  // The destructor closes too, but only this tells whether all was written.
  virtual DosError Close() = 0;
};

using OpenFile = Result<std::unique_ptr<File>>;

enum class OpenMode {
  kRead,
  kUpdate,     // An existing file, to read and write.
  kCreate,     // A new or emptied file, to read and write.
  kCreateNew,  // The same, but kAccessDenied when the name is taken.
  kAppend,     // Created when missing.
};

// What a copy keeps of a file besides its name and content.
struct FileStamp {
  // For a directory that has still to be filled.
  FileStamp OpenToOwner() const {
    return {modified_seconds, modified_nanoseconds, static_cast<std::uint16_t>(permissions | 0700)};
  }

  std::int64_t modified_seconds = 0;  // Since 1970.
  std::int32_t modified_nanoseconds = 0;
  std::uint16_t permissions = 0;  // The nine Linux bits.
};

struct DirEntry {
  static constexpr std::uint8_t kReadOnly = 0x01;
  static constexpr std::uint8_t kHidden = 0x02;  // The Linux name begins with a dot.
  static constexpr std::uint8_t kDirectory = 0x10;
  static constexpr std::uint8_t kArchive = 0x20;  // Every file has it.

  bool IsDirectory() const { return attributes & kDirectory; }
  bool IsHidden() const { return attributes & kHidden; }
  // The name is the Linux name in upper case, and not an alias.
  bool ShowsAsItself() const;

  std::string name;  // Upper case, 8.3.
  std::uint8_t attributes = 0;
  std::uint32_t packed_time = 0;  // The DOS form: the date in the high word.
  std::int64_t size = 0;
  bool is_link = false;    // A symbolic link; the rest describes what it points to.
  std::string linux_name;  // As it is on the disk; empty for ".", ".." and a root.
  FileStamp stamp;
};

// What a directory itself knows of an entry.
struct ListedName {
  std::string name;  // As in DirEntry.
  std::string linux_name;
  bool is_directory = false;
};

// A name for use in a path that means exactly this Linux name, whatever its characters and its
// twins, and is found without reading the directory. It is not for showing or storing.
std::string ExactName(std::string_view linux_name);
// The reverse; nothing for any other name.
std::optional<std::string> LinuxNameIn(std::string_view exact_name);

std::uint32_t PackTime(const DateTime& time);
DateTime UnpackTime(std::uint32_t packed_time);

struct DiskSpace {
  std::int64_t total_bytes = 0;
  std::int64_t free_bytes = 0;
  int cluster_bytes = 0;
};

class Files {
 public:
  virtual ~Files() = default;

  virtual OpenFile Open(std::string_view path, OpenMode mode) = 0;
  // How user data is saved. The bytes go to a temporary file, and a successful Close puts that in
  // the place of `path` in one step; after any failure, or without Close, the old file stays whole.
  // With a `backup_path` the old file, if there is one, is kept under that name.
  virtual OpenFile Replace(std::string_view path, std::string_view backup_path = {}) = 0;

  // No wildcards. A read-only file is not deleted; of a symbolic link only the link goes.
  virtual DosError Delete(std::string_view path) = 0;
  // A file or a directory. Never replaces: kAccessDenied when `to` exists.
  virtual DosError Rename(std::string_view from, std::string_view to) = 0;
  virtual DosError MakeDirectory(std::string_view path) = 0;
  virtual DosError RemoveDirectory(std::string_view path) = 0;

  // Every file and directory that matches a path ending in a DOS mask, hidden ones and, outside a
  // root, "." and ".." included, sorted by name. No match is kNoMoreFiles.
  virtual Result<std::vector<DirEntry>> Search(std::string_view pattern) = 0;
  // What a search of a directory for "*.*" finds, but for "." and "..". No file is examined, which
  // makes it several times faster in a large directory.
  virtual Result<std::vector<ListedName>> ListNames(std::string_view directory) = 0;
  // Where names of items in one directory lead, each as the last name of a path would, with the
  // directory read once: the Linux name, or the error that Find would give. A path apiece would
  // read a large directory again for every name.
  virtual Result<std::vector<Result<std::string>>> LookUp(std::string_view directory,
                                                          std::span<const std::string> names) = 0;
  // The entry of one file or directory; a root is a directory too.
  virtual Result<DirEntry> Find(std::string_view path) = 0;
  // Whether both exist and are one file, under whatever spelling or link.
  virtual bool SameFile(std::string_view one, std::string_view other) = 0;
  // With drive and directory, without "." and "..", and upper-cased; but a name that is not 8.3
  // keeps its case. The file need not exist.
  virtual std::string FullPath(std::string_view path) const = 0;

  // For the programs that copy, move and archive whole trees.
  // As Replace, but the new file has this stamp from the start.
  virtual OpenFile ReplaceStamped(std::string_view path, const FileStamp& stamp) = 0;
  virtual DosError SetStamp(std::string_view path, const FileStamp& stamp) = 0;
  virtual DosError DeleteEvenReadOnly(std::string_view path) = 0;
  // The text of a symbolic link is Linux bytes, and is only ever carried from one to another.
  virtual Result<std::string> ReadLink(std::string_view path) = 0;
  // A file or a link that has the name gives way in one step, or else stays whole.
  virtual DosError MakeLink(std::string_view path, std::string_view link_text) = 0;
  // Whether `path` is the directory or lies in it, whatever drives and links lead to the two.
  virtual bool Encloses(std::string_view directory, std::string_view path) = 0;

  // The letters of the drives that exist, in order.
  virtual std::string Drives() const = 0;
  virtual char CurrentDrive() const = 0;
  // "C:\" or "C:\DOC".
  virtual Result<std::string> CurrentDirectoryOf(char drive) const = 0;
  // Sets the current directory of the path's drive and makes that drive the current one, so "D:"
  // only changes the drive.
  virtual DosError ChangeDirectory(std::string_view path) = 0;
  virtual Result<DiskSpace> Space(char drive) = 0;

  std::string CurrentDirectory() const { return *CurrentDirectoryOf(CurrentDrive()); }
  bool IsFile(std::string_view path);
  bool IsDirectory(std::string_view path);
  // The first `max_size` bytes of a file.
  Result<std::string> ReadAll(std::string_view path, std::size_t max_size = 16 << 20);
  // Replace, write and close in one.
  DosError Save(std::string_view path, std::string_view bytes, std::string_view backup_path = {});
};

}  // namespace platform
