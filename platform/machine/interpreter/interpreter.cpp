/*
 * Runs command lines and batch files. A line passes through Interpret, which substitutes variables
 * and arguments and separates the redirections, and then Execute, which peels off IF and CALL and
 * looks for a built-in, a file command and a file on disk, in that order. Redirect swaps the
 * shared streams while a command runs. Batch files nest through Call, whose loop feeds their lines
 * back into Interpret, while batch_, call_depth_, echo_ and abandoned_ carry the state from level
 * to level.
 */
#include "platform/machine/interpreter/interpreter.h"

#include <charconv>

#include "base/code_page.h"
#include "base/dos_path.h"
#include "base/letters.h"
#include "base/scoped_value.h"
#include "platform/machine/interpreter/condition.h"

namespace platform {
namespace {

constexpr int kMaxCallDepth = 32;
constexpr int kHighestErrorLevel = 255;

bool Is(const Command& command, std::string_view name) {
  return base::EqualIgnoringCase(command.name, name);
}

}  // namespace

// The three references are kept, so their objects must outlive the interpreter.
Interpreter::Interpreter(Files& files, StandardStreams& streams, InterpreterHost& host)
    : files_(files),
      streams_(streams),
      host_(host),
      file_commands_(files, streams, [&host] { host.Breathe(); }) {}

void Interpreter::RunLine(std::string_view line) {
  host_.Breathe();
  unrun_status_.reset();
  Interpret(line);
}

// Skips Interpret, so percent signs and angle brackets in the tail stay plain text and nothing is
// redirected.
void Interpreter::RunCommand(std::string_view name, std::string_view command_tail) {
  host_.Breathe();
  unrun_status_.reset();
  Execute({name, command_tail}, {});
}

// Nothing comes back in three cases: no such file, a file that is no program marker, or a program
// that the host does not have.
std::optional<int> Interpreter::RunProgram(std::string_view path, std::string_view command_tail) {
  const std::optional<std::string> file = FindRunnable(files_, path, environment_.Path());
  const std::optional<std::string> program = file ? ProgramBehind(files_, *file) : std::nullopt;
  return program ? host_.Launch(*program, command_tail) : std::nullopt;
}

int Interpreter::ErrorLevel() const { return error_level_; }

std::optional<std::string> Interpreter::Variable(std::string_view name) const {
  return environment_.Get(name);
}

void Interpreter::SetVariable(std::string_view name, std::string_view value) {
  environment_.Set(name, value);
}

// The comparison is exact, so the name must already be in capitals.
Interpreter::Builtin Interpreter::BuiltinNamed(std::string_view name) {
  constexpr std::pair<std::string_view, Builtin> kBuiltins[] = {
      {"CLS", &Interpreter::Cls},
      {"ECHO", &Interpreter::Echo},
      {"ECHO.", &Interpreter::EchoAsItStands},
      {"EXIT", &Interpreter::Exit},
      {"GOTO", &Interpreter::Goto},
      {"SET", &Interpreter::Set}};
  for (const auto& [builtin_name, builtin] : kBuiltins) {
    if (builtin_name == name) return builtin;
  }
  return nullptr;
}

void Interpreter::Interpret(std::string_view line) {
  line = SkipBlanks(line);
  const bool quiet = line.starts_with('@');
  if (quiet) line.remove_prefix(1);
  // The line is cut before parsing to bound the work. Both lengths are then checked: the first
  // betrays a line that was cut, the second one that grew through substitution.
  const CommandLine parsed =
      ParseCommandLine(line.substr(0, kMaxCommandLength),
                       batch_ ? batch_->Arguments() : std::vector<std::string>(), environment_);
  if (line.size() > kMaxCommandLength || parsed.command.size() > kMaxCommandLength) {
    return Abandon("Сли+шком дли+нная кома+нда"_cp);
  }
  // Shows the command after substitution, and before its own redirection takes effect, so the echo
  // goes where the batch file's output goes.
  if (batch_ && echo_ && !quiet)
    streams_.PrintLine(files_.CurrentDirectory() + '>' + parsed.command);
  Execute(SplitCommand(parsed.command), parsed.redirections);
}

void Interpreter::Execute(Command command, const Redirections& redirections) {
  bool called = false;
  // Prefixes may be chained in any order, as in IF ERRORLEVEL 1 IF NOT ERRORLEVEL 3 ECHO both.
  // TakeCondition leaves in the tail what follows the condition, and the loop's step splits that
  // into the next command.
  for (; Is(command, "IF") || Is(command, "CALL"); command = SplitCommand(command.tail)) {
    if (Is(command, "CALL")) {
      called = true;
      continue;
    }
    const std::optional<bool> holds = TakeCondition(command.tail, error_level_, files_);
    if (!holds) return streams_.PrintLine(kSyntaxError);
    // Returning here, like REM below, comes before any redirection is opened, so a line that does
    // nothing creates no file.
    if (!*holds) return;
  }
  if (command.name.empty() || Is(command, "REM")) return;

  const std::string name = base::UpperLetters(command.name);
  if (const Builtin builtin = BuiltinNamed(name)) {
    Redirect(redirections, [&] { (this->*builtin)(command.tail); });
  } else if (FileCommands::Knows(name)) {
    Redirect(redirections, [&] { file_commands_.Run(name, command.tail); });
  } else {
    ExecuteFile(command, redirections, called);
  }
}

// The output file is made only once the command is known to exist: that it is missing is how
// Tirvel learns of a mistyped command.
void Interpreter::ExecuteFile(Command command, const Redirections& redirections, bool called) {
  const std::optional<std::string> path = FindRunnable(files_, command.name, environment_.Path());
  if (!path) {
    return RefuseToRun(kNotFoundStatus, "Неве+рная кома+нда и+ли и+мя фа+йла - "_cp + command.name,
                       redirections);
  }
  const std::string_view file_name = base::FileNameOf(*path);

  if (IsBatchFile(*path)) {
    // Loaded before Redirect, so that a batch file that cannot be read leaves no output file
    // behind.
    Result<BatchFile> batch = BatchFile::Load(files_, *path, command.name, command.tail);
    if (!batch) {
      return RefuseToRun(kNotRunStatus, FailureMessage(batch.Error(), file_name), redirections);
    }
    // Without CALL a batch takes the place of the running one, unless it is redirected: then the
    // lines that follow are waiting for its output.
    if (batch_ && !called && !redirections.Any()) {
      *batch_ = std::move(*batch);
    } else {
      Redirect(redirections, [&] { Call(std::move(*batch)); });
    }
    return;
  }

  // A .COM file can be found by the search but never has a program behind it, so it ends here with
  // 126.
  const std::optional<std::string> program = ProgramBehind(files_, *path);
  if (!program) {
    return RefuseToRun(kNotRunStatus, "Э+ту програ+мму здесь запусти+ть нельзя+ - "_cp + file_name,
                       redirections);
  }
  Redirect(redirections, [&] {
    // The output file is already open at this point, so a missing program does leave one, with the
    // message in it.
    const std::optional<int> exit_code = host_.Launch(*program, command.tail);
    if (!exit_code) RefuseToRun(kNotRunStatus, "Програ+мма не устано+влена - "_cp + *program);
    error_level_ = exit_code.value_or(error_level_);
  });
}

// Takes the batch by value because batch_ points at this parameter while the loop runs. When a
// line starts another batch without CALL, Execute assigns over it, and the loop carries on with
// the new file's lines at the same depth.
void Interpreter::Call(BatchFile batch) {
  if (call_depth_ == kMaxCallDepth)
    return Abandon("Сли+шком мно+го вло+женных кома+ндных фа+йлов"_cp);
  const base::ScopedValue depth(call_depth_, call_depth_ + 1);
  const base::ScopedValue running(batch_, &batch);
  // Sets echo_ to its own value just to have it restored: a called batch inherits the setting, but
  // its ECHO OFF does not reach the caller.
  const base::ScopedValue echo(echo_, echo_);
  while (const std::optional<std::string> line = batch.NextCommand()) {
    host_.Breathe();
    Interpret(*line);
    // After an Abandon at depth 3, the loops at depths 3 and 2 break, and the one at depth 1
    // clears the flag and takes its next line.
    if (call_depth_ == 1) abandoned_ = false;
    if (abandoned_) break;
  }
}

void Interpreter::Redirect(const Redirections& redirections, const std::function<void()>& action) {
  const auto open = [&](const std::string& path, OpenMode mode) -> std::unique_ptr<File> {
    OpenFile file = files_.Open(path, mode);
    if (file) return std::move(*file);
    streams_.PrintLine(path.empty() ? kSyntaxError : FailureMessage(file.Error(), path));
    return nullptr;
  };
  std::unique_ptr<File> input;
  std::unique_ptr<File> output;
  const OpenMode output_mode = redirections.append ? OpenMode::kAppend : OpenMode::kCreate;
  // Input is opened first, so a missing input file does not create or empty the output file.
  // Either failure returns without running the action.
  if (redirections.input && !(input = open(*redirections.input, OpenMode::kRead))) return;
  if (redirections.output && !(output = open(*redirections.output, output_mode))) return;
  {
    // A side that is not redirected keeps the current stream, so commands inside a redirected
    // batch file still write to that batch's file.
    const base::ScopedValue redirected(
        streams_, {input ? input.get() : streams_.input, output ? output.get() : streams_.output});
    const base::ScopedValue caught(output_redirected_, output_redirected_ || output);
    action();
  }
  // Closing waits until the old streams are back, since the message about a failed write must not
  // go to the file that failed. Print ignores write errors, so this is where they surface.
  if (const DosError error = output ? output->Close() : DosError::kNone; Failed(error)) {
    streams_.PrintLine(FailureMessage(error, *redirections.output));
  }
}

// With redirections passed in, the file has not been opened yet and the message goes to the
// current output. Stress marks serve speech only, so printed text loses them.
void Interpreter::Refuse(std::string_view message, const Redirections& redirections) {
  if (!output_redirected_ && !redirections.output) return host_.Alert(message);
  streams_.PrintLine(base::WithoutStress(message));
}

void Interpreter::RefuseToRun(int status, std::string_view message,
                              const Redirections& redirections) {
  // Inside a batch file the status is not kept, and Status goes on telling ERRORLEVEL.
  if (!batch_) unrun_status_ = status;
  Refuse(message, redirections);
}

void Interpreter::Abandon(std::string_view message) {
  host_.Alert(message);
  if (batch_) batch_->Stop();
  // At depth 1 there are no callers to unwind, so stopping the batch is enough.
  abandoned_ = call_depth_ > 1;
}

void Interpreter::Cls(std::string_view) { host_.ClearScreen(); }

void Interpreter::Echo(std::string_view tail) {
  // The trimmed copy serves only to recognise ON, OFF and an empty tail; other text is printed
  // with its spaces.
  const std::string word = base::UpperLetters(base::Trim(tail, " \t"));
  if (word == "ON" || word == "OFF") {
    echo_ = word == "ON";
  } else if (word.empty()) {
    streams_.PrintLine(echo_ ? "Режим ECHO включён"_cp : "Режим ECHO выключен"_cp);
  } else {
    streams_.PrintLine(tail);
  }
}

void Interpreter::EchoAsItStands(std::string_view tail) { streams_.PrintLine(tail); }

// A loop such as the file manager's tells how it ended by the code that it leaves: a batch file
// otherwise leaves the code of whatever program it ran last.
void Interpreter::Exit(std::string_view tail) {
  const std::string_view code_text = base::Trim(tail, " \t");
  if (!code_text.empty()) {
    int code = 0;
    const auto [end, error] =
        std::from_chars(code_text.data(), code_text.data() + code_text.size(), code);
    // The whole text must be a number from 0 to 255. For 256, x or 12x the method returns early,
    // so neither ERRORLEVEL nor the batch file changes and the next line runs.
    if (error != std::errc() || end != code_text.data() + code_text.size() || code < 0 ||
        code > kHighestErrorLevel) {
      return streams_.PrintLine(kSyntaxError);
    }
    error_level_ = code;
  }
  if (batch_) batch_->Stop();
}

void Interpreter::Goto(std::string_view tail) {
  // Outside a batch file GOTO does nothing. A missing label ends only the batch that asked for it,
  // and its caller goes on.
  if (!batch_ || batch_->GoTo(tail)) return;
  Refuse("Ме+тка не на+йдена - "_cp + tail);
  batch_->Stop();
}

void Interpreter::Set(std::string_view tail) {
  tail = SkipBlanks(tail);
  const std::size_t sign = tail.find('=');
  if (tail.empty()) {
    for (const auto& [name, value] : environment_.All()) streams_.PrintLine(name + '=' + value);
  } else if (sign == 0 || sign == tail.npos) {
    streams_.PrintLine(kSyntaxError);
  } else {
    // Only the first equals sign divides, so SET A=B=C gives A the value B=C.
    environment_.Set(tail.substr(0, sign), tail.substr(sign + 1));
  }
}

}  // namespace platform
