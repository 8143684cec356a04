// What the host sets up whatever its front end: the drives, the shared state, the transcript, and
// the commands to run.
#pragma once

#include "platform/host/child_programs.h"
#include "platform/host/options.h"
#include "platform/host/shared_memory.h"
#include "platform/host/transcript_file.h"
#include "platform/machine/machine.h"

namespace platform {

class Host {
 public:
  using AwaitCall = std::function<bool(int link, Timeline& timeline)>;

  // Throws StartError.
  Host(const Options& options, TranscriptFile& transcript);

  // Builds the machine in `world`, runs the commands on it and gives the exit status.
  int Run(World& world, const AwaitCall& await_call, std::optional<StandardStreams> streams = {});

  // What the user should know before the machine starts, such as a file of C: that was kept as
  // the user changed it. They have been printed already.
  const std::vector<std::string>& Notices() const { return notices_; }

  SharedState& State() { return memory_.State(); }
  Transcript& Record() { return transcript_.Record(); }

 private:
  void EnterFirstDirectory();
  // Where a text stands in a word of the command.
  enum class Place { kWholeWord, kSwitchValue };
  // A Linux path in an argument of the command, whole or as a switch's value, becomes its DOS
  // path: that of the file or folder, or of a new file in a folder on a drive. So does a name
  // without a folder that DOS would not take as it stands. Throws StartError when a path leads
  // into no folder, or names a missing file by a name unfit for DOS.
  std::string DosWord(const std::string& linux_word);
  std::string DosValue(const std::string& value, Place place);
  std::string NameHere(const std::string& value);
  // Throws StartError when the path lies on no drive.
  std::string DosPath(const std::filesystem::path& linux_path) const;
  // The desk's status is the last ERRORLEVEL that they leave. The loops of the file manager and of
  // the tutor leave their own: 0 when the user has left, and 255 when they stopped.
  void RunCommands(Interpreter& interpreter) const;

  const Options& options_;
  TranscriptFile& transcript_;
  DriveRoots drives_;
  SharedMemory memory_;
  DosFiles files_;
  std::vector<std::string> command_;
  std::vector<std::string> notices_;
};

// The three ways to run it; each gives the exit status.
int RunLive(const Options& options);
int RunScripted(const Options& options);
int RunPlain(const Options& options);

}  // namespace platform
