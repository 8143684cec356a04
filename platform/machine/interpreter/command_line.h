// The grammar of one command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/code_page.h"
#include "platform/machine/interpreter/environment.h"

namespace platform {

// A longer line is refused, never cut: a cut path would name something else.
inline constexpr std::size_t kMaxCommandLength = 4096;

inline constexpr base::Literal kSyntaxError = "Синтаксическая ошибка"_cp;

struct Redirections {
  bool Any() const { return input || output; }

  std::optional<std::string> input;
  std::optional<std::string> output;
  bool append = false;
};

struct CommandLine {
  std::string command;
  Redirections redirections;
};

// Takes out the redirections and then puts in %0 to %9 and %NAME%, so that what is put in is
// never read as either. Outside a batch file there are no `arguments`, and %1 stays as it is.
CommandLine ParseCommandLine(std::string_view line, const std::vector<std::string>& arguments,
                             const Environment& environment);

struct Command {
  std::string_view name;
  std::string_view tail;  // What follows the name and one blank.
};

// Also knows "DIR/B", "CD..", "CD\" and "ECHO.".
Command SplitCommand(std::string_view command);

std::string_view SkipBlanks(std::string_view text);
// Takes the next run of characters up to one of `ends` off the text, and the blanks before it.
std::string_view TakeWord(std::string_view& text, std::string_view ends = " \t");

}  // namespace platform
