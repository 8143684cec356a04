// A tool of the build: makes the menu file from its UTF-8 source, in which "[30]" starts a page and
// "48 Открыть файл" is an item with its command code. Empty lines and lines after ";" are skipped.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "base/record_fields.h"
#include "base/text.h"
#include "editor/files/menu_archive.h"

namespace {

using editor::MenuArchive;
using Page = std::vector<std::string>;
using Pages = std::map<int, Page>;

constexpr std::size_t kLongestLabel = 15;

std::string Padded(std::string_view bytes) {
  return base::PadRight(bytes, MenuArchive::WholeRecords(bytes.size()), '\0');
}

std::vector<std::string> PartsOf(const Page& page) {
  base::RecordWriter entries;
  base::RecordWriter sizes;
  std::string characters(1, '\0');
  entries.Zeros(6);
  sizes.Zeros(2);
  for (const std::string& item : page) {
    entries.Number<std::uint16_t>(characters.size());
    entries.Zeros(4);
    sizes.Number<std::uint8_t>(0);
    sizes.Number<std::uint8_t>(item.size());
    characters += item;
  }
  return {entries.Record(), sizes.Record(), characters};
}

std::string Archive(Pages pages) {
  const int count = pages.rbegin()->first;
  base::RecordWriter header;
  header.Zeros(2);
  header.Number<std::uint16_t>(count);
  std::string directory = Padded(header.Record());
  std::string data;
  for (int number = 1; number <= count; ++number) {
    base::RecordWriter descriptor;
    descriptor.Number<std::uint16_t>(0);
    if (pages.contains(number)) {
      const std::vector<std::string> parts = PartsOf(pages[number]);
      descriptor = {};
      descriptor.Number<std::uint16_t>(parts[0].size() + parts[1].size() + parts[2].size());
      descriptor.Number<std::uint16_t>(count + 1 + data.size() / MenuArchive::kRecordSize);
      for (const std::string& part : parts) {
        descriptor.Number<std::uint16_t>(part.size());
        data += Padded(part);
      }
    }
    directory += Padded(descriptor.Record());
  }
  return directory + data;
}

// False for a line that is neither a page's head nor an item that fits the menu's window.
bool ReadLine(std::string_view line, Pages& pages, int& page) {
  if (line.empty() || line.starts_with(';')) return true;
  if (line.starts_with('[')) {
    page = base::ParseInt(base::Trim(line, "[]")).value_or(0);
    return page > 0;
  }
  if (page == 0 || line.size() < 4 || line.size() > 3 + kLongestLabel) return false;
  const std::string code(line.substr(0, 2));
  pages[page].push_back(base::PadRight(line.substr(3), MenuArchive::kCodeOffset) + code + ' ');
  return base::ParseInt(code).has_value();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: compose_menus SOURCE TARGET\n";
    return 2;
  }
  std::ifstream source(argv[1]);
  Pages pages;
  int page = 0;
  int number = 1;
  for (std::string line; std::getline(source, line); ++number) {
    const auto text = base::FromUtf8Exactly(line);
    if (text && ReadLine(*text, pages, page)) continue;
    std::cerr << argv[1] << ':' << number << ": a bad line, or a label that is too long\n";
    return 1;
  }
  if (pages.empty()) return 1;
  return (std::ofstream(argv[2], std::ios::binary) << Archive(pages)).flush() ? 0 : 1;
}
