// Reads glyphs out of an X11 bitmap font (PCF) whose cells are of the screen's size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/api/font.h"

namespace platform {

// Throws a std::exception when the file is missing, damaged or of another kind.
class PcfFont {
 public:
  // The file may be compressed with gzip.
  explicit PcfFont(const std::string& path);

  std::optional<GlyphLines> Find(char32_t point) const;

 private:
  struct Table {
    std::size_t start = 0;
    std::uint32_t format = 0;
  };

  Table FindTable(std::uint32_t type) const;
  std::optional<std::size_t> GlyphNumber(char32_t point) const;
  std::uint32_t LittleEndian(std::size_t at) const;
  std::uint32_t BigEndian(std::size_t at, std::size_t size) const;

  std::string bytes_;
  Table bitmaps_;
  Table encodings_;
};

}  // namespace platform
