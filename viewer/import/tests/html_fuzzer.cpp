// Any page converts to lines that the viewer can hold, and to a text in proportion.
#include <cstdint>
#include <cstdlib>

#include "base/text_lines.h"
#include "viewer/import/html.h"

namespace {

// Random bytes seldom spell a tag, so some of them stand for pieces of markup.
constexpr std::string_view kMarkup[] = {
    "<p>",  "</p>",  "<br>", "<hr x>",     "<title>",   "</title>",   "<pre>",      "</pre>",
    "<ol>", "</ol>", "<li>", "<select x>", "</select>", "<option x>", "<img src='", "<a href='",
    "'>",   "</a>",  "&#",   "&nbsp;",     ";",         " "};

void Convert(std::string_view page) {
  base::StringSource source(page);
  base::StringSink sink;
  if (base::Failed(viewer::ConvertHtml(source, sink, page.size() % 2))) std::abort();
  if (sink.Bytes().size() > 16 * page.size()) std::abort();
  for (const std::string& line : base::Split(sink.Bytes(), '\r')) {
    if (line.size() > 1 + base::kMaxTextLength) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(data, data + size);
  std::string page;
  for (const char c : bytes) {
    const std::size_t code = c;
    page += code < std::size(kMarkup) ? kMarkup[code] : std::string_view(&c, 1);
  }
  Convert(bytes);
  Convert(page);
  return 0;
}
