#include "texttools/rewriting/output_name.h"

#include "base/dos_path.h"

namespace texttools {

std::string OutputName(std::string_view input, std::string_view extension) {
  const std::size_t dot = input.find('.', base::DirectoryOf(input).size());
  return std::string(input.substr(0, dot)).append(extension);
}

}  // namespace texttools
