// The machine without a user, on the virtual clock: under a script, or as a plain command.
#include <unistd.h>

#include <iostream>
#include <utility>

#include "base/code_page.h"
#include "platform/host/host.h"
#include "platform/machine/script/script_world.h"

namespace platform {
namespace {

std::vector<ScriptStep> ReadScript(const std::filesystem::path& path) {
  // Opening standard input anew fails on a socket, and on the pipe of another user.
  std::ifstream named_file;
  if (path != "/dev/stdin") named_file.open(path);
  std::istream& file = path == "/dev/stdin" ? std::cin : named_file;
  std::vector<ScriptStep> script;
  int number = 1;
  for (std::string line; std::getline(file, line); ++number) {
    const auto steps = ParseScriptLine(line);
    if (!steps) {
      throw StartError(path.string() + ", line " + std::to_string(number) + ": '" + line +
                           "' is no step; --help lists the steps",
                       "Оши+бка в сцена+рии.");
    }
    script.insert(script.end(), steps->begin(), steps->end());
  }
  if (!file.eof())
    throw StartError("cannot read the script " + path.string(), "Нельзя+ прочита+ть сцена+рий.");
  return script;
}

// Input is a file's bytes as they stand; output is text for a Linux terminal.
class LinuxStreams final : public base::ByteSource, public base::ByteSink {
 public:
  Result<std::size_t> Read(std::span<char> buffer) override {
    const ssize_t count = read(STDIN_FILENO, buffer.data(), buffer.size());
    if (count < 0) return DosError::kReadFault;
    return static_cast<std::size_t>(count);
  }
  DosError Write(std::string_view bytes) override {
    std::cout << base::ToUtf8(base::ReplaceAll(bytes, base::kLineEnd, "\n")) << std::flush;
    return std::cout ? DosError::kNone : DosError::kWriteFault;
  }
};

int RunUnattended(const Options& options, std::optional<StandardStreams> streams) {
  TranscriptFile transcript(options.transcript);
  return transcript.Noting([&] {
    std::optional<std::vector<ScriptStep>> script;
    if (!streams) script = ReadScript(options.script);
    Host host(options, transcript);
    host.State().time.StartVirtual(options.clock);
    ScriptWorld world(host.State(), host.Record(), !streams);
    world.Begin([&] { return std::exchange(script, std::nullopt); });
    if (script) world.ScheduleTimedSteps(*script);
    // Nothing happens here while a program computes, so reading its link may simply block.
    const int status = host.Run(
        world, [](int, Timeline&) { return true; }, streams);
    world.LookAtTheEnd();
    transcript.Check();
    return status;
  });
}

}  // namespace

int RunScripted(const Options& options) { return RunUnattended(options, std::nullopt); }

int RunPlain(const Options& options) {
  LinuxStreams streams;
  return RunUnattended(options, StandardStreams{&streams, &streams});
}

}  // namespace platform
