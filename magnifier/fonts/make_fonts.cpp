// A tool of the build: writes the source file that defines the fonts of fonts.h.
#include <fstream>

#include "magnifier/fonts/font_design.h"

namespace {

// Writes one array definition with an entry for each of the 256 character codes. Both fonts pass
// through std::uint32_t, because a stream would write a std::uint8_t as a character and not as a
// number.
template <typename Design>
void WriteFont(std::ostream& source, const char* declaration, Design design) {
  source << declaration << " = {{\n";
  for (int code = 0; code < 256; ++code) {
    source << "  {";
    for (const std::uint32_t line : design(static_cast<char>(code))) source << line << "u,";
    source << "},\n";
  }
  source << "}};\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::ofstream source(argv[1]);
  source << "#include \"magnifier/fonts/fonts.h\"\n";
  WriteFont(source, "const platform::Font magnifier::kNarrowFont", magnifier::NarrowGlyph);
  WriteFont(source, "const magnifier::SmoothFont magnifier::SmoothPatterns",
            magnifier::SmoothedGlyph);
  // Flushing brings out write errors that were still buffered, so the exit code reports them.
  return source.flush() ? 0 : 1;
}
