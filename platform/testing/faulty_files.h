// Files that fail on request, for tests of what a program does about it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/api/files.h"

namespace platform::testing {

struct FileOperation {
  enum Kind {
    kOpen,
    kCreate,
    kRead,
    kWrite,
    kClose,
    kDelete,
    kRename,
    kMakeDirectory,
    kRemoveDirectory
  };

  Kind kind;
  std::string path;  // The full DOS path, in UTF-8.
};

// To kill the program just before the operation, call TestMachine::SwitchOff from it.
using FaultRule = std::function<DosError(const FileOperation&)>;

class FaultyFiles final : public Files {
 public:
  explicit FaultyFiles(Files& sound) : sound_(sound) {}

  void SetRule(FaultRule rule) { rule_ = std::move(rule); }
  void SetFreeSpace(std::int64_t bytes) { free_space_ = bytes; }
  // A directory, by its full DOS path, that may be entered but not listed, as one of mode 311 is
  // to a user who is not root. Empty for none.
  void SetUnlistable(std::string directory) { unlistable_ = std::move(directory); }
  // While the machine is off nothing reaches the disk, so what unwinds cannot tidy up.
  void SetPowerTest(std::function<bool()> is_off) { is_off_ = std::move(is_off); }
  DosError Check(FileOperation::Kind kind, std::string_view path);

  OpenFile Open(std::string_view path, OpenMode mode) override;
  OpenFile Replace(std::string_view path, std::string_view backup_path = {}) override;
  DosError Delete(std::string_view path) override;
  DosError Rename(std::string_view from, std::string_view to) override;
  DosError MakeDirectory(std::string_view path) override;
  DosError RemoveDirectory(std::string_view path) override;
  OpenFile ReplaceStamped(std::string_view path, const FileStamp& stamp) override;
  DosError SetStamp(std::string_view path, const FileStamp& stamp) override;
  DosError DeleteEvenReadOnly(std::string_view path) override;
  Result<std::string> ReadLink(std::string_view path) override;
  DosError MakeLink(std::string_view path, std::string_view link_text) override;
  Result<DiskSpace> Space(char drive) override;

  Result<std::vector<DirEntry>> Search(std::string_view pattern) override;
  Result<std::vector<ListedName>> ListNames(std::string_view directory) override;
  Result<std::vector<Result<std::string>>> LookUp(std::string_view directory,
                                                  std::span<const std::string> names) override;
  Result<DirEntry> Find(std::string_view path) override { return sound_.Find(path); }
  bool SameFile(std::string_view one, std::string_view other) override {
    return sound_.SameFile(one, other);
  }
  bool Encloses(std::string_view directory, std::string_view path) override {
    return sound_.Encloses(directory, path);
  }
  std::string FullPath(std::string_view path) const override { return sound_.FullPath(path); }
  std::string Drives() const override { return sound_.Drives(); }
  char CurrentDrive() const override { return sound_.CurrentDrive(); }
  Result<std::string> CurrentDirectoryOf(char drive) const override {
    return sound_.CurrentDirectoryOf(drive);
  }
  DosError ChangeDirectory(std::string_view path) override { return sound_.ChangeDirectory(path); }

 private:
  OpenFile Watched(OpenFile file, std::string_view path);
  bool IsUnlistable(std::string_view directory) const;

  Files& sound_;
  FaultRule rule_;
  std::function<bool()> is_off_;
  std::optional<std::int64_t> free_space_;
  std::string unlistable_;
};

}  // namespace platform::testing
