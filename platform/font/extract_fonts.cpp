// A tool of the build: writes the source file that defines the fonts of platform/api/font.h.
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "base/code_page.h"
#include "platform/font/pcf_font.h"

namespace {

using platform::PcfFont;

std::string Definition(const std::string& name, const PcfFont& face, const PcfFont& fallback) {
  std::ostringstream source;
  source << "const platform::Font platform::" << name << " = {{\n";
  for (int code = 0; code < 256; ++code) {
    const char32_t point = base::Glyph(static_cast<char>(code));
    // The other face fills the gaps of this one; a code that neither has ends the tool with an
    // error.
    const auto lines = face.Find(point) ? face.Find(point) : fallback.Find(point);
    if (!lines) throw std::runtime_error("no glyph for code " + std::to_string(code));
    source << "  {";
    // As an int a line is printed as a number, whatever the width of its type.
    for (const int line : *lines) source << line << ',';
    source << "},\n";
  }
  source << "}};\n";
  return source.str();
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 4) {
    std::cerr << "usage: extract_fonts BOLD.pcf.gz NORMAL.pcf.gz TARGET.cpp\n";
    return 2;
  }
  const PcfFont bold(argv[1]), normal(argv[2]);
  // Both definitions are made before the target is opened, so a bad font leaves an existing target
  // as it was.
  const std::string source = "#include \"platform/api/font.h\"\n" +
                             Definition("kScreenFont", bold, normal) +
                             Definition("kThinFont", normal, bold);
  // The flush brings a late write error into the stream's state; a target that cannot be opened
  // also gives 1.
  return (std::ofstream(argv[3]) << source).flush() ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "extract_fonts: " << error.what() << '\n';
  return 1;
}
