/*
 * Gives a test its own way to the drives, beside that of the programs. Preparing and inspecting go
 * straight to the DosFiles, while faults are set on the FaultyFiles, so a test can still read the
 * disk while a fault is in force. Paths arrive in UTF-8 and are converted to the code page for
 * each call.
 */
#include "platform/testing/test_disk.h"

#include <limits>
#include <stdexcept>

#include "base/code_page.h"
#include "base/dos_path.h"
#include "base/text.h"
#include "base/text_lines.h"

namespace platform::testing {
namespace {

// A failed preparation throws, so that a test does not go on with a disk it did not ask for.
void Require(DosError error, std::string_view what, std::string_view path) {
  if (!Failed(error)) return;
  throw std::runtime_error("the test cannot " + std::string(what) + ' ' + std::string(path) +
                           ": error " + std::to_string(static_cast<int>(error)));
}

}  // namespace

TestDisk::TestDisk(DosFiles& files, FaultyFiles& faulty, DriveRoots roots)
    : files_(files), faulty_(faulty), roots_(std::move(roots)) {}

// The text should hold plain "\n" only: a "\r\n" in it would reach the disk as "\r\r\n".
void TestDisk::Write(std::string_view path, std::string_view text) {
  WriteBytes(path, base::ReplaceAll(base::FromUtf8(text), "\n", base::kLineEnd));
}

std::string TestDisk::Read(std::string_view path) {
  return base::ToUtf8(base::ReplaceAll(ReadBytes(path), base::kLineEnd, "\n"));
}

void TestDisk::WriteBytes(std::string_view path, std::string_view bytes) {
  MakeDirectory(base::DirectoryOf(path));
  const OpenFile file = files_.Open(base::FromUtf8(path), OpenMode::kCreate);
  Require(file.Error(), "create", path);
  Require((*file)->Write(bytes), "write", path);
}

std::string TestDisk::ReadBytes(std::string_view path) {
  // Any error gives "<missing>", not only an absent file.
  return files_.ReadAll(base::FromUtf8(path), std::numeric_limits<std::size_t>::max())
      .ValueOr("<missing>");
}

bool TestDisk::Exists(std::string_view path) {
  return static_cast<bool>(files_.Find(base::FromUtf8(path)));
}

void TestDisk::MakeDirectory(std::string_view path) {
  // Without its backslash "D:\" becomes "D:", which ends the recursion below. For "D:\A\B" the
  // parent "D:\A" is made first.
  path = base::TrimRight(path, "\\");
  if (path.empty() || path.ends_with(':') || Exists(path)) return;
  MakeDirectory(base::DirectoryOf(path));
  Require(files_.MakeDirectory(base::FromUtf8(path)), "make", path);
}

void TestDisk::Delete(std::string_view path) {
  Require(files_.Delete(base::FromUtf8(path)), "delete", path);
}

std::vector<std::string> TestDisk::List(std::string_view directory) {
  std::vector<std::string> names;
  const std::string pattern = base::JoinPath(base::FromUtf8(directory), "*.*");
  // A directory that cannot be searched looks like an empty one.
  for (const DirEntry& entry : files_.Search(pattern).ValueOr({})) {
    if (entry.name != "." && entry.name != "..") names.push_back(base::ToUtf8(entry.name));
  }
  return names;
}

void TestDisk::FailWrites() {
  // Only writing fails; creating still works, so a program can leave an empty file behind.
  FailWhen([](const FileOperation& operation) {
    return operation.kind == FileOperation::kWrite ? DosError::kWriteFault : DosError::kNone;
  });
}

// There is one rule at a time: a new one replaces the last, also that of FailWrites.
void TestDisk::FailWhen(FaultRule rule) { faulty_.SetRule(std::move(rule)); }

// Takes away the rule only; free space and an unlistable directory stay as set.
void TestDisk::Heal() { faulty_.SetRule({}); }

void TestDisk::SetFreeSpace(std::int64_t bytes) { faulty_.SetFreeSpace(bytes); }

void TestDisk::MakeUnlistable(std::string_view directory) {
  // The path is made full now, so a later change of the current directory does not move the fault.
  faulty_.SetUnlistable(files_.FullPath(base::FromUtf8(directory)));
}

}  // namespace platform::testing
