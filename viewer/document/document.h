// What a window shows: numbered lines, which stay in their file and are read when they are needed.
#pragma once

#include <string>

#include "viewer/text/strings.h"

namespace viewer {

class Document {
 public:
  virtual ~Document() = default;

  virtual LineNumber LineCount() const = 0;
  // Empty for a line that does not exist or cannot be read.
  virtual std::string GetLine(LineNumber line) = 0;
  // Grows whenever GetLine could not read a line whole.
  virtual int ReadFaults() const = 0;
};

}  // namespace viewer
