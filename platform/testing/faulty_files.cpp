/*
 * Stands in front of a working file system and makes chosen operations fail, so that tests can see
 * how a program copes. Operations that open or change something ask Check first and go on to
 * `sound_` only if it reports no error. An opened file comes back wrapped in a FaultyFile, which
 * sends its later reads, writes and closing through the same Check. Listings have a switch of
 * their own, `unlistable_`, and the reported free space can be replaced.
 */
#include "platform/testing/faulty_files.h"

#include "base/code_page.h"
#include "base/dos_path.h"
#include "base/text.h"

namespace platform::testing {
namespace {

// Owns the real file but only refers to the FaultyFiles that made it, which must therefore outlive
// it.
class FaultyFile final : public File {
 public:
  FaultyFile(std::unique_ptr<File> sound, std::string path, FaultyFiles& faults)
      : sound_(std::move(sound)), path_(std::move(path)), faults_(faults) {}

  Result<std::size_t> Read(std::span<char> buffer) override {
    // On a fault the real file is not touched, so neither the buffer nor the file position
    // changes.
    if (const DosError error = Check(FileOperation::kRead); Failed(error)) return error;
    return sound_->Read(buffer);
  }
  DosError Write(std::string_view bytes) override {
    const DosError error = CheckWrite();
    return Failed(error) ? error : sound_->Write(bytes);
  }
  DosError Truncate() override {
    const DosError error = CheckWrite();
    return Failed(error) ? error : sound_->Truncate();
  }
  // Like a real file, one that has lost a write does not close well, and so replaces nothing.
  DosError Close() override {
    // An earlier lost write decides the result before the rule is asked about closing. If one
    // write fails and the next succeeds, Close still returns the error of the first, and the real
    // file's Close is not called.
    const DosError error = Failed(write_error_) ? write_error_ : Check(FileOperation::kClose);
    return Failed(error) ? error : sound_->Close();
  }
  // Seek and Size go straight to the real file and cannot be made to fail here.
  DosError Seek(std::int64_t offset) override { return sound_->Seek(offset); }
  Result<std::int64_t> Size() override { return sound_->Size(); }

 private:
  DosError Check(FileOperation::Kind kind) { return faults_.Check(kind, path_); }
  // Serves Truncate as well, so a failed truncation also spoils the closing. With several failures
  // the latest error is the one kept.
  DosError CheckWrite() {
    const DosError error = Check(FileOperation::kWrite);
    if (Failed(error)) write_error_ = error;
    return error;
  }

  std::unique_ptr<File> sound_;
  std::string path_;
  FaultyFiles& faults_;
  // Never reset: once set, it holds for the rest of the file's life.
  DosError write_error_ = DosError::kNone;
};

}  // namespace

// The rule is given the full path in UTF-8. The switch is looked at again after the rule has run,
// because the rule may itself turn the machine off, for instance at the third write; that third
// write is then denied too. Once off, the rule is no longer asked.
DosError FaultyFiles::Check(FileOperation::Kind kind, std::string_view path) {
  const auto is_off = [&] { return is_off_ && is_off_(); };
  if (is_off()) return DosError::kAccessDenied;
  const DosError error = rule_ ? rule_({kind, base::ToUtf8(FullPath(path))}) : DosError::kNone;
  return is_off() ? DosError::kAccessDenied : error;
}

Result<std::vector<DirEntry>> FaultyFiles::Search(std::string_view pattern) {
  // Without a wildcard it is a look at one name, which needs no listing.
  const bool lists = base::HasWildcards(base::FileNameOf(pattern));
  // With WORK unlistable, a search for WORK\*.TXT is denied while one for WORK\A.TXT goes through.
  if (lists && IsUnlistable(base::DirectoryOf(pattern))) return DosError::kAccessDenied;
  return sound_.Search(pattern);
}

Result<std::vector<ListedName>> FaultyFiles::ListNames(std::string_view directory) {
  if (IsUnlistable(directory)) return DosError::kAccessDenied;
  return sound_.ListNames(directory);
}

Result<std::vector<Result<std::string>>> FaultyFiles::LookUp(std::string_view directory,
                                                             std::span<const std::string> names) {
  if (IsUnlistable(directory)) return DosError::kAccessDenied;
  return sound_.LookUp(directory, names);
}

// Adding a dot lets different spellings of a directory resolve alike: an empty name becomes ".",
// "C:" becomes "C:." and "C:\WORK" becomes "C:\WORK\.". Backslashes at the end are dropped on both
// sides, so a root compares equal too. An empty `unlistable_` refuses nothing.
bool FaultyFiles::IsUnlistable(std::string_view directory) const {
  std::string place(directory);
  if (!place.empty() && !place.ends_with('\\') && !place.ends_with(':')) place += '\\';
  return !unlistable_.empty() &&
         base::TrimRight(FullPath(place + '.'), "\\") == base::TrimRight(unlistable_, "\\");
}

OpenFile FaultyFiles::Open(std::string_view path, OpenMode mode) {
  // These two modes need a file that is already there; any other mode is reported to the rule as a
  // creation.
  const bool existing = mode == OpenMode::kRead || mode == OpenMode::kUpdate;
  const DosError error = Check(existing ? FileOperation::kOpen : FileOperation::kCreate, path);
  return Failed(error) ? error : Watched(sound_.Open(path, mode), path);
}

OpenFile FaultyFiles::Replace(std::string_view path, std::string_view backup_path) {
  // The rule is asked about the file to be replaced, not about the backup.
  const DosError error = Check(FileOperation::kCreate, path);
  return Failed(error) ? error : Watched(sound_.Replace(path, backup_path), path);
}

DosError FaultyFiles::Delete(std::string_view path) {
  const DosError error = Check(FileOperation::kDelete, path);
  return Failed(error) ? error : sound_.Delete(path);
}

DosError FaultyFiles::Rename(std::string_view from, std::string_view to) {
  // The rule sees the old name only.
  const DosError error = Check(FileOperation::kRename, from);
  return Failed(error) ? error : sound_.Rename(from, to);
}

DosError FaultyFiles::MakeDirectory(std::string_view path) {
  const DosError error = Check(FileOperation::kMakeDirectory, path);
  return Failed(error) ? error : sound_.MakeDirectory(path);
}

DosError FaultyFiles::RemoveDirectory(std::string_view path) {
  const DosError error = Check(FileOperation::kRemoveDirectory, path);
  return Failed(error) ? error : sound_.RemoveDirectory(path);
}

OpenFile FaultyFiles::ReplaceStamped(std::string_view path, const FileStamp& stamp) {
  const DosError error = Check(FileOperation::kCreate, path);
  return Failed(error) ? error : Watched(sound_.ReplaceStamped(path, stamp), path);
}

DosError FaultyFiles::SetStamp(std::string_view path, const FileStamp& stamp) {
  // A change of stamp counts as a write, so a rule against writes to this path stops it as well.
  const DosError error = Check(FileOperation::kWrite, path);
  return Failed(error) ? error : sound_.SetStamp(path, stamp);
}

DosError FaultyFiles::DeleteEvenReadOnly(std::string_view path) {
  const DosError error = Check(FileOperation::kDelete, path);
  return Failed(error) ? error : sound_.DeleteEvenReadOnly(path);
}

Result<std::string> FaultyFiles::ReadLink(std::string_view path) {
  const DosError error = Check(FileOperation::kRead, path);
  return Failed(error) ? error : sound_.ReadLink(path);
}

DosError FaultyFiles::MakeLink(std::string_view path, std::string_view link_text) {
  const DosError error = Check(FileOperation::kCreate, path);
  return Failed(error) ? error : sound_.MakeLink(path, link_text);
}

Result<DiskSpace> FaultyFiles::Space(char drive) {
  Result<DiskSpace> space = sound_.Space(drive);
  // Only the free bytes are replaced, and only if the real query succeeded; its errors pass
  // through.
  if (space && free_space_) space->free_bytes = *free_space_;
  return space;
}

OpenFile FaultyFiles::Watched(OpenFile file, std::string_view path) {
  // A failure to open is passed on as it is, since there is no file to wrap.
  if (!file) return file;
  return std::make_unique<FaultyFile>(std::move(*file), FullPath(path), *this);
}

}  // namespace platform::testing
