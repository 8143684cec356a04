/*
 * Copies lines, but leaves out a final "=" together with the line end after it.
 */
#include "texttools/joineq/joineq.h"

#include "texttools/converter/converter.h"

namespace texttools {
namespace {

void JoinContinuedLines(base::LineReader& in, base::LineWriter& out) {
  while (const std::optional<std::string_view> line = in.Next()) {
    if (line->ends_with('=')) {
      // "ab=" and "cd" become "abcd"; a last line with "=" stays without a line end.
      out.Write(line->substr(0, line->size() - 1));
    } else {
      out.WriteLine(*line);
    }
  }
}

}  // namespace

int JoinEqMain(const platform::Services& services) {
  return Converter(services.files, services.process).ConvertFile(".xxt", JoinContinuedLines);
}

}  // namespace texttools
