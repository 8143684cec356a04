// The built talkdesk with real processes, on throw-away drives. All texts here are UTF-8.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/scratch_folder.h"
#include "platform/testing/transcript_lines.h"

namespace platform::testing {

struct HostRun {
  std::vector<std::string> Heard() const { return HeardIn(transcript); }
  // "NAME CODE" for each program that ended.
  std::vector<std::string> Exits() const { return ItemsIn(transcript, "exit"); }

  int status = 0;
  std::string output;  // Standard output and standard error.
  std::vector<std::string> transcript;
};

// Everything runs in the folder of D:, which is the home directory; C: is its own folder.
class RealHost {
 public:
  // talkdesk --script STEPS --transcript ... ARGUMENTS
  HostRun Run(const std::vector<std::string>& arguments,
              const std::vector<std::string>& steps = {});
  // An executable of the build, as a Linux shell would start it.
  HostRun RunFromShell(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& input = "");

  // From now on what the host plays goes to this file, as 16-bit samples at 22050 Hz, and not
  // to a silent device.
  void SendSoundTo(const std::filesystem::path& file) { sound_file_ = file; }

  std::filesystem::path SystemFolder() const { return folder_.Subfolder("data/talkdesk"); }
  std::filesystem::path Home() const { return folder_.Subfolder("home"); }

  // Linux paths, relative to Home. UTF-8 with "\n" here; the code page with CR LF on the disk.
  void Write(const std::filesystem::path& path, std::string_view text) const;
  std::string Read(const std::filesystem::path& path) const;

 private:
  ScratchFolder folder_;
  std::filesystem::path sound_file_;
};

}  // namespace platform::testing
