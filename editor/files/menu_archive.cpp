#include "editor/files/menu_archive.h"

#include <algorithm>
#include <cstdint>

#include "base/dos_path.h"
#include "base/record_fields.h"
#include "base/text.h"

namespace editor {
namespace {

constexpr std::size_t kMaxEntrySize = 64000;
// A longer part is cut.
constexpr std::size_t kPartCapacities[] = {660, 220, 3210};
constexpr std::size_t kLineEntrySize = 6;
constexpr std::size_t kLineSizeSize = 2;

// The code is neither shown nor spoken.
int TakeCode(std::string& text) {
  if (text.size() < MenuArchive::kCodeOffset + 2) return 0;
  const std::string digits = text.substr(MenuArchive::kCodeOffset, 2);
  text.replace(MenuArchive::kCodeOffset, 2, 2, '\0');
  return base::ParseInt(base::TrimLeft(digits)).value_or(0);
}

}  // namespace

std::string MenuArchive::PathOf(std::string_view name) {
  return std::string(name) + (base::Contains(base::FileNameOf(name), '.') ? "" : ".ARH");
}

std::optional<MenuArchive> MenuArchive::OpenArchive(std::string bytes) {
  if (bytes.size() < kRecordSize) return std::nullopt;
  return MenuArchive(std::move(bytes));
}

std::vector<std::string_view> MenuArchive::ReadArchiveEntry(int number) const {
  base::RecordReader header(bytes_);
  header.Skip(2);
  if (number < 1 || number > header.Number<std::uint16_t>()) return {};

  base::RecordReader descriptor(bytes_);
  descriptor.Skip(number * kRecordSize);
  const std::size_t size = descriptor.Number<std::uint16_t>();
  std::size_t start = descriptor.Number<std::uint16_t>() * kRecordSize;
  if (size == 0 || size > kMaxEntrySize || start == 0) return {};

  std::vector<std::string_view> parts;
  for (const std::size_t capacity : kPartCapacities) {
    const std::size_t stored = descriptor.Number<std::uint16_t>();
    const std::size_t length = std::min(stored, capacity);
    if (start + length > bytes_.size()) return {};
    parts.push_back(std::string_view(bytes_).substr(start, length));
    start += WholeRecords(stored);
  }
  return parts;
}

std::vector<MenuItem> MenuArchive::ReadPage(int number) const {
  const std::vector<std::string_view> parts = ReadArchiveEntry(number);
  if (parts.empty()) return {};
  base::RecordReader entries(parts[0]);
  base::RecordReader sizes(parts[1]);
  const std::string_view characters = parts[2];
  entries.Skip(kLineEntrySize);
  sizes.Skip(kLineSizeSize);

  std::vector<MenuItem> items;
  while (sizes.Remaining() >= kLineSizeSize) {
    MenuItem& item = items.emplace_back();
    const std::size_t start = entries.Number<std::uint16_t>();
    item.mark = {entries.Number<std::uint8_t>(), entries.Number<std::uint8_t>()};
    entries.Skip(2);
    const std::size_t indent = sizes.Number<std::uint8_t>();
    const std::size_t length = sizes.Number<std::uint8_t>();
    if (!entries.Sound() || start + length > characters.size()) return {};
    item.text = characters.substr(start, length);
    item.code = TakeCode(item.text);
    item.text.insert(0, indent, ' ');
  }
  return items;
}

}  // namespace editor
