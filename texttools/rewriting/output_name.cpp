/*
 * Cuts the input's path at a dot and appends the extension, in capitals where the file name equals
 * its own upper-case form.
 */
#include "texttools/rewriting/output_name.h"

#include "base/dos_path.h"
#include "base/letters.h"

namespace texttools {

std::string OutputName(std::string_view input, std::string_view extension) {
  // The search begins behind the directory, so the dot in "V1.0\README" is passed over. If there
  // is no dot, substr gets npos and keeps the whole input.
  const std::size_t dot = input.find('.', base::DirectoryOf(input).size());
  const std::string_view name = base::FileNameOf(input);
  const bool in_capitals = name == base::UpperLetters(name);
  return std::string(input.substr(0, dot))
      .append(in_capitals ? base::UpperLetters(extension) : extension);
}

}  // namespace texttools
