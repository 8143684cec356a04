/*
 * Writes the input's lines one after another without line ends, so "ab" and "cd" come out as
 * "abcd".
 */
#include "texttools/joinall/joinall.h"

#include "texttools/converter/converter.h"

namespace texttools {
namespace {

void JoinAllLines(base::LineReader& in, base::LineWriter& out) {
  while (const std::optional<std::string_view> line = in.Next()) out.Write(*line);
}

}  // namespace

int JoinAllMain(const platform::Services& services) {
  return Converter(services.files, services.process).ConvertFile(".xll", JoinAllLines);
}

}  // namespace texttools
