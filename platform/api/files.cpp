/*
 * These are the parts of the file interface that work without knowing the disk: packed DOS times,
 * the hexadecimal spelling of exact names, and helpers built on the virtual Open, Find and
 * Replace. The helpers pass errors on, except that IsFile and IsDirectory answer false to any
 * failure of Find.
 */
#include "platform/api/files.h"

#include <algorithm>

#include "base/code_page.h"
#include "base/letters.h"

namespace platform {
namespace {

constexpr int kFirstYear = 1980;
// The year has seven bits, so 2107 is the last one that fits.
constexpr int kLastYear = kFirstYear + 127;

// An exact name is this mark and the bytes in hexadecimal, which no rule for paths can disturb.
constexpr char kExactMark = 0x01;
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

}  // namespace

bool DirEntry::ShowsAsItself() const {
  return base::EqualIgnoringCase(base::FromUtf8(linux_name), name);
}

// Only the year is clamped; the other fields must be in range, or they spill into their
// neighbours. Seconds are halved: 10:30:45 packs to 53D6h in the low word and comes back as
// 10:30:44.
std::uint32_t PackTime(const DateTime& time) {
  const std::uint32_t years = std::clamp(time.year, kFirstYear, kLastYear) - kFirstYear;
  return years << 25 | time.month << 21 | time.day << 16 | time.hour << 11 | time.minute << 5 |
         time.second / 2;
}

DateTime UnpackTime(std::uint32_t packed_time) {
  const auto bits = [&](int lowest, int count) {
    return static_cast<int>(packed_time >> lowest & ((1u << count) - 1));
  };
  DateTime time = {.year = kFirstYear + bits(25, 7),
                   .month = bits(21, 4),
                   .day = bits(16, 5),
                   .hour = bits(11, 5),
                   .minute = bits(5, 6),
                   .second = bits(0, 5) * 2};
  // The packed form holds no weekday, so it is worked out from the date, with 0 for Sunday.
  const std::chrono::sys_days date = std::chrono::year(time.year) / time.month / time.day;
  time.weekday = static_cast<int>(std::chrono::weekday(date).c_encoding());
  return time;
}

// "A." becomes the mark followed by 412E.
std::string ExactName(std::string_view linux_name) {
  std::string name(1, kExactMark);
  for (const char byte : linux_name) name += {kHexDigits[byte / 16], kHexDigits[byte % 16]};
  return name;
}

std::optional<std::string> LinuxNameIn(std::string_view exact_name) {
  if (!exact_name.starts_with(kExactMark)) return std::nullopt;
  std::string name;
  for (std::size_t i = 1; i + 1 < exact_name.size(); i += 2) {
    name +=
        static_cast<char>(kHexDigits.find(exact_name[i]) * 16 + kHexDigits.find(exact_name[i + 1]));
  }
  // The result must name one entry of a directory, so nothing that could lead elsewhere or cut the
  // path short is let through.
  const bool is_one_name = !name.empty() && name != "." && name != ".." &&
                           name.find('/') == name.npos && name.find('\0') == name.npos;
  // Encoding the name again catches what the loop lets pass: a lower-case or foreign digit, or an
  // odd one at the end. The digits 412 decode to "A", which encodes as 41 and so does not match.
  if (!is_one_name || ExactName(name) != exact_name) return std::nullopt;
  return name;
}

bool Files::IsFile(std::string_view path) {
  const Result<DirEntry> entry = Find(path);
  return entry && !entry->IsDirectory();
}

bool Files::IsDirectory(std::string_view path) {
  const Result<DirEntry> entry = Find(path);
  return entry && entry->IsDirectory();
}

Result<std::string> Files::ReadAll(std::string_view path, std::size_t max_size) {
  const OpenFile file = Open(path, OpenMode::kRead);
  if (!file) return file.Error();
  const Result<std::int64_t> size = (*file)->Size();
  if (!size) return size.Error();
  std::string bytes(std::min<std::size_t>(*size, max_size), '\0');
  const Result<std::size_t> count = (*file)->Read(bytes);
  if (!count) return count.Error();
  // The file may end before the size it reported, so the buffer shrinks to what was read.
  bytes.resize(*count);
  return bytes;
}

DosError Files::Save(std::string_view path, std::string_view bytes, std::string_view backup_path) {
  const OpenFile file = Replace(path, backup_path);
  if (!file) return file.Error();
  // Leaving without Close is what keeps the old file.
  if (const DosError error = (*file)->Write(bytes); Failed(error)) return error;
  return (*file)->Close();
}

}  // namespace platform
