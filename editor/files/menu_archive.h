// The menu file T.MEN, an archive of 16-byte records. Record 0 holds the number of entries, and
// record n describes entry n, which is menu page n. A page has three parts: a table of each line's
// start and mark, a table of each line's indent and length, and the characters. Line 0 is no item.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/text/line_store.h"

namespace editor {

struct MenuItem {
  std::string text;
  int code = 0;
  Mark mark;
};

class MenuArchive {
 public:
  static constexpr std::size_t kRecordSize = 16;
  // An item's two-digit command code follows this many characters of its text.
  static constexpr std::size_t kCodeOffset = 21;

  static constexpr std::size_t WholeRecords(std::size_t bytes) {
    return (bytes + kRecordSize - 1) / kRecordSize * kRecordSize;
  }

  // A name without an extension gets the usual one.
  static std::string PathOf(std::string_view name);
  // Nothing for a file without a header.
  static std::optional<MenuArchive> OpenArchive(std::string bytes);
  // No items for a page that is missing or damaged.
  std::vector<MenuItem> ReadPage(int number) const;

 private:
  explicit MenuArchive(std::string bytes) : bytes_(std::move(bytes)) {}

  std::vector<std::string_view> ReadArchiveEntry(int number) const;

  std::string bytes_;
};

}  // namespace editor
