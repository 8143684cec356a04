// Where standard input and output lead at the moment. A redirection swaps them for one command.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "base/byte_streams.h"
#include "base/text_lines.h"

namespace platform {

struct StandardStreams {
  // A file that could not be written is reported once, when its redirection ends.
  void Print(std::string_view text) const { std::ignore = output->Write(text); }
  void PrintLine(std::string_view line) const { Print(std::string(line).append(base::kLineEnd)); }

  base::ByteSource* input;
  base::ByteSink* output;
};

}  // namespace platform
