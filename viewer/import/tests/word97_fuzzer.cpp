// Any document converts to a text in proportion.
#include <cstdint>
#include <cstdlib>

#include "viewer/import/word97.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Six bytes short of the header that is skipped, so the smallest inputs end inside it.
  const std::string document = std::string(1530, '\0').append(data, data + size);
  base::StringSource source(document);
  base::StringSink sink;
  // The line length runs from 0, which is no wrapping, to 255.
  if (base::Failed(viewer::ConvertWord97(source, sink, size % 256))) std::abort();
  if (sink.Bytes().size() > 2 * size) std::abort();
  return 0;
}
