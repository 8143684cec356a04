// What a program is given at its start, its standard streams, and how it starts another.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_streams.h"
#include "base/text.h"
#include "base/text_lines.h"

namespace platform {

// Every program's own directory, where its data files lie.
inline constexpr std::string_view kProgramDir = "C:\\TALK\\";

class Process {
 public:
  virtual ~Process() = default;

  // The command line after the program's name and the one blank behind it, less redirections.
  virtual std::string CommandTail() const = 0;
  // Names are case-blind. PATH is always set.
  virtual std::optional<std::string> Environment(std::string_view name) const = 0;
  // In bytes, capped to 31 bits.
  virtual std::int32_t FreeMemory() const = 0;

  // Standard output: the screen's teletype, where 07h rings the bell, unless it is redirected.
  virtual void Print(std::string_view text) = 0;
  // Standard input: lines typed at the keyboard up to Ctrl+Z, unless it is redirected.
  virtual base::ByteSource& Input() = 0;

  // Starts the program at a DOS path and returns its exit code; nothing when it cannot be started.
  virtual std::optional<int> Run(std::string_view path, std::string_view command_tail) = 0;

  std::vector<std::string> Arguments() const { return base::SplitAtBlanks(CommandTail()); }
  void PrintLine(std::string_view line = {}) { Print(std::string(line).append(base::kLineEnd)); }
};

}  // namespace platform
