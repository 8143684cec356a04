/*
 * Holds the whole unpacked font in memory and finds glyphs by offsets into it. The constructor
 * locates the two tables; Find then turns a code point into a glyph number through the encodings,
 * and the number into lines through the bitmaps. The directory is read as little-endian, while the
 * tables are accepted only in big-endian form, hence the two number readers.
 */
#include "platform/font/pcf_font.h"

#include <zlib.h>

#include <memory>
#include <stdexcept>

#include "base/record_fields.h"

namespace platform {
namespace {

constexpr std::uint32_t kBitmapsTable = 0x08;
constexpr std::uint32_t kEncodingsTable = 0x20;

// Bits of a table's format.
constexpr std::uint32_t kLinePaddingMask = 0x03;
constexpr std::uint32_t kHighBytesAndBitsFirst = 0x0C;

constexpr std::uint32_t kNoGlyph = 0xFFFF;

std::string ReadCompressed(const std::string& path) {
  // gzopen also reads a file that is not compressed. The unique_ptr closes the file when append
  // throws, too.
  const std::unique_ptr<gzFile_s, decltype(&gzclose)> file(gzopen(path.c_str(), "rb"), gzclose);
  if (!file) throw std::runtime_error("cannot open " + path);
  std::string bytes;
  char block[4096];
  for (int size; (size = gzread(file.get(), block, sizeof block)) > 0;) bytes.append(block, size);
  return bytes;
}

}  // namespace

PcfFont::PcfFont(const std::string& path) : bytes_(ReadCompressed(path)) {
  // The octal escape ends before the f; a hexadecimal one would swallow f and c as digits.
  if (!bytes_.starts_with("\1fcp")) throw std::runtime_error(path + " is not a PCF font");
  bitmaps_ = FindTable(kBitmapsTable);
  encodings_ = FindTable(kEncodingsTable);
}

// After its format the table holds the number of glyphs, their offsets, four totals and the lines.
std::optional<GlyphLines> PcfFont::Find(char32_t point) const {
  const std::optional<std::size_t> number = GlyphNumber(point);
  if (!number) return std::nullopt;
  const std::size_t offsets = bitmaps_.start + 8;
  // With 256 glyphs the lines begin 8 + 1024 + 16 = 1048 bytes into the table.
  const std::size_t all_lines = offsets + 4 * BigEndian(bitmaps_.start + 4, 4) + 4 * 4;
  const std::size_t first_line = all_lines + BigEndian(offsets + 4 * *number, 4);
  // Lines are padded to 1, 2, 4 or 8 bytes; only the first byte of each is used below.
  const std::size_t line_size = std::size_t{1} << (bitmaps_.format & kLinePaddingMask);
  GlyphLines lines;
  for (std::size_t y = 0; y < lines.size(); ++y) lines[y] = bytes_.at(first_line + y * line_size);
  return lines;
}

// Each entry of the directory is a type, a format, a size and an offset.
PcfFont::Table PcfFont::FindTable(std::uint32_t type) const {
  for (std::size_t i = 0; i < LittleEndian(4); ++i) {
    const std::size_t entry = 8 + 16 * i;
    const Table table{.start = LittleEndian(entry + 12), .format = LittleEndian(entry + 4)};
    const bool readable = (table.format & kHighBytesAndBitsFirst) == kHighBytesAndBitsFirst;
    // A table of the right type in another byte or bit order is passed over, and the search goes
    // on.
    if (LittleEndian(entry) == type && readable) return table;
  }
  throw std::runtime_error("the font lacks a table in big-endian form");
}

// The table is a grid of glyph numbers: a row for each high byte, a column for each low byte.
std::optional<std::size_t> PcfFont::GlyphNumber(char32_t point) const {
  const auto field = [this](std::size_t i) { return BigEndian(encodings_.start + 4 + 2 * i, 2); };
  const std::uint32_t first_column = field(0), last_column = field(1);
  const std::uint32_t first_row = field(2), last_row = field(3);
  constexpr std::size_t kHeaderFields = 5;

  const std::uint32_t column = point & 0xFF, row = point >> 8;
  if (column < first_column || column > last_column || row < first_row || row > last_row) {
    return std::nullopt;
  }
  const std::size_t columns = last_column - first_column + 1;
  // The range check above keeps the differences from wrapping. With rows and columns from 0 and
  // 256 columns, U+0416 is field 5 + 4 * 256 + 22 = 1051.
  const auto number = field(kHeaderFields + (row - first_row) * columns + column - first_column);
  return number == kNoGlyph ? std::nullopt : std::optional<std::size_t>(number);
}

std::uint32_t PcfFont::LittleEndian(std::size_t at) const {
  return base::RecordReader(std::string_view(bytes_).substr(at)).Number<std::uint32_t>();
}

std::uint32_t PcfFont::BigEndian(std::size_t at, std::size_t size) const {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < size; ++i) value = value << 8 | bytes_.at(at + i);
  return value;
}

}  // namespace platform
