// Every tool names its output after its input.
#pragma once

#include <string>
#include <string_view>

namespace texttools {

// The input up to the first "." of its file name, then `extension`. Linux shows the case of a
// name, so a name in capitals gets the extension in capitals.
std::string OutputName(std::string_view input, std::string_view extension);

}  // namespace texttools
