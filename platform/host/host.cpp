#include "platform/host/host.h"

#include <iostream>

#include "base/code_page.h"
#include "platform/host/computer.h"
#include "platform/machine/drives/system_folder.h"

namespace platform {

namespace fs = std::filesystem;

Host::Host(const Options& options)
    : options_(options),
      drives_(ChooseDrives(options.drives)),
      files_(drives_, State().directories),
      transcript_([this](const std::string& line) { *transcript_stream_ << line << std::endl; }) {
  const fs::path& folder = drives_.at('C');
  const FillReport filled = FillSystemFolder(ShippedFilesFolder(), folder);
  for (const std::string& kept : filled.kept) {
    std::cerr << "talkdesk: " << kept << " stays as you changed it; the new version is in "
              << ShippedFilesFolder().string() << '\n';
  }
  if (!filled.complete) {
    std::cerr << "talkdesk: not all files could be put into " << folder.string() << '\n';
  }
  EnterFirstDirectory();
  for (const std::string& word : options.command) command_.push_back(DosWord(word));
  if (options.transcript) OpenTranscript(*options.transcript);
}

void Host::CheckTranscript() const {
  if (options_.transcript && !*transcript_stream_) {
    throw StartError("cannot write " + options_.transcript->string());
  }
}

int Host::Run(World& world, const AwaitCall& await_call, std::optional<StandardStreams> streams) {
  std::optional<Machine> machine;
  ChildPrograms programs(
      ProgramsFolder(), memory_.Descriptor(), drives_,
      [&](int link) { return await_call(link, machine->Time()); },
      [&](std::string_view program) { machine->ReportLostResident(program); });
  machine.emplace(State(), world, files_, programs, transcript_,
                  MachineOptions{.speech = options_.speech && !streams,
                                 .free_memory = AvailableMemory,
                                 .streams = streams});
  return machine->Operate([this](Interpreter& interpreter) { RunCommands(interpreter); });
}

void Host::OpenTranscript(const fs::path& path) {
  // Opening these anew would empty a log that they lead to, and fails on a socket.
  if (path == "/dev/stdout" || path == "/dev/stderr") {
    transcript_stream_ = path == "/dev/stdout" ? &std::cout : &std::cerr;
  } else {
    transcript_file_.open(path);
  }
  CheckTranscript();
}

void Host::EnterFirstDirectory() {
  if (options_.directory) {
    if (!Failed(files_.ChangeDirectory(base::FromUtf8(*options_.directory)))) return;
    throw StartError("there is no directory " + *options_.directory);
  }
  std::error_code ignored;
  const std::optional<std::string> here = files_.DosPathOf(fs::current_path(ignored));
  // With drives of the user's own choosing, the present folder may well lie on none of them.
  if (!here && !options_.drives.empty()) return;
  if (!here || Failed(files_.ChangeDirectory(*here))) {
    throw StartError("the present folder is gone, or too deep for a DOS path; use --drive or --cd");
  }
}

std::string Host::DosWord(const std::string& linux_word) const {
  std::error_code ignored;
  const bool is_path = base::Contains(linux_word, '/') && linux_word != "/";
  if (!is_path || !fs::exists(linux_word, ignored)) return base::FromUtf8(linux_word);
  const std::optional<std::string> path = files_.DosPathOf(linux_word);
  if (!path)
    throw StartError(linux_word + " has no DOS path; put its folder on a drive with --drive");
  return *path;
}

void Host::RunCommands(Interpreter& interpreter) const {
  for (const std::string& line : options_.command_lines) interpreter.RunLine(base::FromUtf8(line));
  if (command_.empty() && !options_.command_lines.empty()) return;
  if (command_.empty()) return interpreter.RunCommand(std::string(kProgramDir) + "START.BAT", "");

  std::string tail;
  for (std::size_t i = 1; i < command_.size(); ++i)
    tail.append(i > 1 ? " " : "").append(command_[i]);
  interpreter.RunCommand(command_.front(), tail);
}

}  // namespace platform
