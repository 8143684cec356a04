// The command interpreter: command lines, batch files, the environment and ERRORLEVEL.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/api/files.h"
#include "platform/machine/interpreter/batch_file.h"
#include "platform/machine/interpreter/command_line.h"
#include "platform/machine/interpreter/environment.h"
#include "platform/machine/interpreter/file_commands.h"
#include "platform/machine/interpreter/program_search.h"
#include "platform/machine/interpreter/standard_streams.h"

namespace platform {

inline constexpr int kNotRunStatus = 126;
inline constexpr int kNotFoundStatus = 127;

// What the interpreter needs of the machine that it runs on.
class InterpreterHost {
 public:
  virtual ~InterpreterHost() = default;

  // Runs one of our programs, by the name of its executable; nothing when there is none.
  virtual std::optional<int> Launch(std::string_view program, std::string_view command_tail) = 0;
  virtual void ClearScreen() = 0;
  // Shows and speaks a message with stress marks, wherever standard output leads.
  virtual void Alert(std::string_view message) = 0;
  // Called between lines and between the blocks of a copy, so that keys and the window stay alive.
  // Throws MachineClosing when the batch must stop.
  virtual void Breathe() = 0;
};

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
  // How the last line run outside any batch file ended, as a shell tells it: its ERRORLEVEL, or
  // kNotFoundStatus when its command does not exist, or kNotRunStatus when it exists but cannot be
  // run. Inside a batch file such a command leaves ERRORLEVEL as it was.
  int Status() const { return unrun_status_.value_or(error_level_); }
  std::optional<std::string> Variable(std::string_view name) const;
  void SetVariable(std::string_view name, std::string_view value);

 private:
  using Builtin = void (Interpreter::*)(std::string_view tail);
  static Builtin BuiltinNamed(std::string_view name);

  void Interpret(std::string_view line);
  void Execute(Command command, const Redirections& redirections);
  void ExecuteFile(Command command, const Redirections& redirections, bool called);
  void Call(BatchFile batch);
  void Redirect(const Redirections& redirections, const std::function<void()>& action);
  // Tells why a command is not run. It is spoken unless its output was to be caught for the user.
  void Refuse(std::string_view message, const Redirections& redirections = {});
  // The same for a command that is not run at all, which a line outside any batch file remembers.
  void RefuseToRun(int status, std::string_view message, const Redirections& redirections = {});
  // Says why, and ends the batch file and those that called it. The outermost goes on, so that a
  // runaway of the user's does not take the file manager's loop with it.
  void Abandon(std::string_view message);

  void Cls(std::string_view tail);
  void Echo(std::string_view tail);
  void EchoAsItStands(std::string_view tail);
  // EXIT [CODE] ends the batch file that runs it, with ERRORLEVEL CODE when one is given.
  void Exit(std::string_view tail);
  void Goto(std::string_view tail);
  void Set(std::string_view tail);

  Files& files_;
  StandardStreams& streams_;
  InterpreterHost& host_;
  FileCommands file_commands_;
  Environment environment_;
  int error_level_ = 0;
  std::optional<int> unrun_status_;

  BatchFile* batch_ = nullptr;  // The innermost one that is running.
  int call_depth_ = 0;
  bool abandoned_ = false;
  bool output_redirected_ = false;
  bool echo_ = true;
};

}  // namespace platform
