// Drive letters over Linux folders. The host and each program have one of these over the same
// current directories, so a program's file work never passes through the host.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/api/files.h"

namespace platform {

struct AbsolutePath;
struct Place;

// The folder of each drive letter. There is always a C:.
using DriveRoots = std::map<char, std::filesystem::path>;

// Plain bytes, since it lies in memory that the host shares with the programs.
struct CurrentDirectories {
  static constexpr std::size_t kMaxPathLength = 145;

  char drive = 'C';
  // For A: to Z:, the DOS path below the root, ended by a zero byte: "" or "DOC\LETTERS".
  std::array<std::array<char, kMaxPathLength + 1>, 26> below_root{};
};

class DosFiles final : public Files {
 public:
  DosFiles(DriveRoots roots, CurrentDirectories& current);

  OpenFile Open(std::string_view path, OpenMode mode) override;
  OpenFile Replace(std::string_view path, std::string_view backup_path = {}) override;
  DosError Delete(std::string_view path) override;
  DosError Rename(std::string_view from, std::string_view to) override;
  DosError MakeDirectory(std::string_view path) override;
  DosError RemoveDirectory(std::string_view path) override;
  Result<std::vector<DirEntry>> Search(std::string_view pattern) override;
  Result<std::vector<ListedName>> ListNames(std::string_view directory) override;
  Result<std::vector<Result<std::string>>> LookUp(std::string_view directory,
                                                  std::span<const std::string> names) override;
  Result<DirEntry> Find(std::string_view path) override;
  bool SameFile(std::string_view one, std::string_view other) override;
  std::string FullPath(std::string_view path) const override;
  OpenFile ReplaceStamped(std::string_view path, const FileStamp& stamp) override;
  DosError SetStamp(std::string_view path, const FileStamp& stamp) override;
  DosError DeleteEvenReadOnly(std::string_view path) override;
  Result<std::string> ReadLink(std::string_view path) override;
  DosError MakeLink(std::string_view path, std::string_view link_text) override;
  bool Encloses(std::string_view directory, std::string_view path) override;
  std::string Drives() const override;
  char CurrentDrive() const override;
  Result<std::string> CurrentDirectoryOf(char drive) const override;
  DosError ChangeDirectory(std::string_view path) override;
  Result<DiskSpace> Space(char drive) override;

  // The DOS path of an existing Linux file or folder, on the drive whose root lies nearest to it.
  std::optional<std::string> DosPathOf(const std::filesystem::path& linux_path) const;

 private:
  AbsolutePath Absolute(std::string_view path) const;
  Result<Place> Locate(std::string_view path) const;
  // The current directory of the path's drive; empty when that is gone.
  std::filesystem::path CurrentFolderOn(std::string_view path) const;

  DriveRoots roots_;
  CurrentDirectories& current_;
};

}  // namespace platform
