/*
 * Copies a text without its tags, keeping count of how deeply "<" signs are nested. Converter
 * deals with the files and is given StripTags as the step between reader and writer.
 */
#include "texttools/striptag/striptag.h"

#include "texttools/converter/converter.h"

namespace texttools {
namespace {

void StripTags(base::LineReader& in, base::LineWriter& out) {
  // Lives outside the loop so that a tag can run over several lines: "x<y<" ends at depth 2, and
  // "z>>w>" returns to 0 and leaves "w>".
  std::int64_t depth = 0;
  while (const std::optional<std::string_view> line = in.Next()) {
    std::string text;
    for (const char c : *line) {
      if (c == '<') {
        ++depth;
      } else if (depth == 0) {
        // Tested before ">" so that a ">" outside a tag is kept as text and the depth does not
        // fall below 0.
        text += c;
      } else if (c == '>') {
        --depth;
      }
    }
    if (!text.empty()) out.WriteLine(text);
  }
}

}  // namespace

int StripTagMain(const platform::Services& services) {
  return Converter(services.files, services.process).ConvertFile(".hml", StripTags);
}

}  // namespace texttools
