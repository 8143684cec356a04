/*
 * Reads whole files, cuts them into records of one size and joins them again for saving. It also
 * gives the form in which records hold a document's path; stored records are matched by that form,
 * so a change to the digest or the lengths would part long paths from their records.
 */
#include "viewer/stored/record_file.h"

#include <cstdint>

#include "base/dos_path.h"
#include "base/text.h"

namespace viewer {
namespace {

constexpr std::size_t kMaxFileSize = 16 << 20;
constexpr char kDigestMark = '*';  // No real path holds it.
constexpr std::size_t kMaxKeptName = 40;

// FNV-1a.
std::uint32_t Digest(std::string_view text) {
  std::uint32_t digest = 2166136261;
  for (const char c : text) digest = (digest ^ c) * 16777619;
  return digest;
}

}  // namespace

base::Result<std::string> ReadStoredBytes(platform::Files& files, std::string_view path) {
  base::Result<std::string> bytes = files.ReadAll(path, kMaxFileSize);
  if (bytes.Error() == base::DosError::kFileNotFound) return std::string();
  // A file that fills the limit may have been cut there, and writing it back would lose the rest.
  if (bytes && bytes->size() == kMaxFileSize) return base::DosError::kReadFault;
  return bytes;
}

base::Result<Records> ReadRecords(platform::Files& files, std::string_view path, std::size_t size) {
  const base::Result<std::string> bytes = ReadStoredBytes(files, path);
  if (!bytes) return bytes.Error();
  Records records;
  // 250 bytes in records of 113 give two records, and the last 24 bytes are dropped. The size has
  // to be above zero, or the loop would not end.
  for (std::size_t start = 0; start + size <= bytes->size(); start += size) {
    records.push_back(bytes->substr(start, size));
  }
  return records;
}

std::string JoinRecords(const Records& records) {
  std::string bytes;
  for (const std::string& record : records) bytes += record;
  return bytes;
}

std::string StoredPath(std::string_view path) {
  if (path.size() <= kStoredPathLength) return std::string(path);
  // The backslash lets the file name still be split off. The end takes at most 1 + 10 + 1 + 40 =
  // 52 characters, so at least 28 of the start remain and the result is exactly 80 long.
  const std::string end = (kDigestMark + std::to_string(Digest(path)) + '\\')
                              .append(base::FileNameOf(path).substr(0, kMaxKeptName));
  return std::string(path.substr(0, kStoredPathLength - end.size())) + end;
}

bool IsShortened(std::string_view stored_path) { return base::Contains(stored_path, kDigestMark); }

}  // namespace viewer
