// The frame of the one-pass converters: a file in, a file named after it out, and one printed line
// and the bell when something fails. The output appears only when it is complete.
#pragma once

#include <functional>
#include <string_view>

#include "base/text_lines.h"
#include "platform/api/files.h"
#include "platform/api/process.h"

namespace texttools {

using Conversion = std::function<void(base::LineReader& in, base::LineWriter& out)>;

class Converter {
 public:
  Converter(platform::Files& files, platform::Process& process)
      : files_(files), process_(process) {}

  // Both give the program's exit code: 0, or 1 after a failure, so that a batch file can tell.

  // Converts the file that the first parameter names; without one it does nothing.
  [[nodiscard]] int ConvertFile(std::string_view extension, const Conversion& conversion);
  // The output's whole name is `extension`.
  [[nodiscard]] int ConvertStandardInput(std::string_view extension, const Conversion& conversion);

  // What the makers of rule tables call their output: ".msl" when the second parameter is "1".
  bool WantsSecondTable() const;
  std::string_view TableExtension() const { return WantsSecondTable() ? ".msl" : ".msk"; }

 private:
  int Convert(base::ByteSource& source, std::string_view input, std::string_view output,
              const Conversion& conversion);
  int Complain(std::string_view file, std::string_view cause);

  platform::Files& files_;
  platform::Process& process_;
};

}  // namespace texttools
