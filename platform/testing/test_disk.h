// The throw-away drives of a TestMachine, and the faults that a test can put into them.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/drives/dos_files.h"
#include "platform/testing/faulty_files.h"

namespace platform::testing {

// C: is a system folder with the shipped files and D: is empty; the current directory starts as
// D:\. Paths are DOS paths in UTF-8, relative to the machine's current directory.
class TestDisk {
 public:
  TestDisk(DosFiles& files, FaultyFiles& faulty, DriveRoots roots);

  // UTF-8 with "\n" here; the code page with CR LF on the disk. Missing directories are made.
  void Write(std::string_view path, std::string_view text);
  // Gives "<missing>" for a file that is not there.
  std::string Read(std::string_view path);
  void WriteBytes(std::string_view path, std::string_view bytes);
  std::string ReadBytes(std::string_view path);

  bool Exists(std::string_view path);
  void MakeDirectory(std::string_view path);
  void Delete(std::string_view path);
  // The names in a directory, without "." and "..".
  std::vector<std::string> List(std::string_view directory = ".");
  // For tests that need Linux names, links or permissions.
  const std::filesystem::path& Root(char drive = 'D') const { return roots_.at(drive); }

  // The faults hit what the programs and the interpreter do, never the calls above.
  // A full disk: every write fails.
  void FailWrites();
  // `rule` sees each operation before it is done and gives its error, or kNone.
  void FailWhen(FaultRule rule);
  void Heal();
  void SetFreeSpace(std::int64_t bytes);
  // The directory may be entered, but not listed: its names are secret, as those of a directory of
  // mode 311 are to a user who is not root.
  void MakeUnlistable(std::string_view directory);

 private:
  DosFiles& files_;
  FaultyFiles& faulty_;
  DriveRoots roots_;
};

}  // namespace platform::testing
