// The command interpreter: command lines, batch files, the environment and ERRORLEVEL.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/byte_streams.h"
#include "platform/api/files.h"

namespace platform {

// Where standard input and output lead at the moment. A redirection swaps them for one command.
struct StandardStreams {
  base::ByteSource* input;
  base::ByteSink* output;
};

// What the interpreter needs of the machine that it runs on.
class InterpreterHost {
 public:
  virtual ~InterpreterHost() = default;

  // Runs one of our programs, by the name of its executable; nothing when there is none.
  virtual std::optional<int> Launch(std::string_view program, std::string_view command_tail) = 0;
  virtual void ClearScreen() = 0;
  // Called between lines and between the blocks of a copy, so that keys and the window stay alive.
  // Throws MachineClosing when the batch must stop.
  virtual void Breathe() = 0;
};

// The content of the NAME.EXE file that stands for one of our programs.
std::string ProgramMarker(std::string_view program);

class Interpreter {
 public:
  Interpreter(Files& files, StandardStreams& streams, InterpreterHost& host);

  // A line as a user would type it: variables and redirections count.
  void RunLine(std::string_view line);
  // A command whose arguments are taken as they stand.
  void RunCommand(std::string_view name, std::string_view command_tail);
  // For a program that starts another: ERRORLEVEL stays. Nothing when the file is not ours.
  std::optional<int> RunProgram(std::string_view path, std::string_view command_tail);

  int ErrorLevel() const;
  std::optional<std::string> Variable(std::string_view name) const;
  void SetVariable(std::string_view name, std::string_view value);
};

}  // namespace platform
