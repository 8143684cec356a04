/*
 * Reads lines two at a time and writes them in reverse order, so 1, 2, 3, 4 becomes 2, 1, 4, 3.
 * SwapPairMain passes SwapPairs to Converter, which runs it on the named file or, without
 * arguments, on the standard input.
 */
#include "texttools/swappair/swappair.h"

#include "texttools/converter/converter.h"

namespace texttools {
namespace {

constexpr std::string_view kExtension = ".chl";

void SwapPairs(base::LineReader& in, base::LineWriter& out) {
  while (const std::optional<std::string_view> line = in.Next()) {
    // A copy, because this line is written only after the reader has moved on, and the view need
    // not outlast that.
    const std::string first(*line);
    const std::optional<std::string_view> second = in.Next();
    if (!second) return;
    out.WriteLine(*second);
    out.WriteLine(first);
  }
}

}  // namespace

int SwapPairMain(const platform::Services& services) {
  Converter converter(services.files, services.process);
  if (services.process.Arguments().empty()) {
    return converter.ConvertStandardInput(kExtension, SwapPairs);
  }
  return converter.ConvertFile(kExtension, SwapPairs);
}

}  // namespace texttools
