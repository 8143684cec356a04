/*
 * Starts built programs through the shell and collects their exit status, output and transcript.
 * Run writes the steps to a script file and adds the host's options, then leaves the start to
 * RunFromShell, which sets up the environment and the redirections. Both reuse fixed file names in
 * the scratch folder, so one object can serve only one run at a time.
 */
#include "platform/testing/real_host.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/code_page.h"
#include "base/text_lines.h"

namespace platform::testing {
namespace {

namespace fs = std::filesystem;

// A quote inside the word closes the quotation, follows escaped and opens it again: it's becomes
// 'it'\''s'.
std::string Quoted(const std::string& word) {
  return "'" + base::ReplaceAll(word, "'", "'\\''") + "'";
}

std::string BytesOf(const fs::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

}  // namespace

HostRun RealHost::Run(const std::vector<std::string>& arguments,
                      const std::vector<std::string>& steps) {
  const fs::path script = folder_.Path() / "script";
  const fs::path transcript = folder_.Path() / "transcript";
  // The temporary stream is closed at the end of the statement, so the script is complete before
  // the program starts.
  std::ofstream(script) << base::JoinLines(steps);
  // Otherwise a run that writes no transcript would show the lines of the one before.
  fs::remove(transcript);

  std::vector<std::string> all = {"--script",     script,
                                  "--transcript", transcript,
                                  "--drive",      "D=" + Home().string(),
                                  "--clock",      "2001-03-15 10:20:30"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  HostRun run = RunFromShell("talkdesk", all);
  run.transcript = base::SplitLines(BytesOf(transcript), std::string::npos);
  return run;
}

HostRun RealHost::RunFromShell(const std::string& program,
                               const std::vector<std::string>& arguments,
                               const std::string& input) {
  const fs::path input_file = folder_.Path() / "input";
  const fs::path output_file = folder_.Path() / "output";
  std::ofstream(input_file, std::ios::binary) << input;

  const std::string sound = sound_file_.empty()
                                ? "SDL_AUDIODRIVER=dummy"
                                : "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + Quoted(sound_file_);
  // Through exec the program takes the place of the shell, so the status below is its own. The
  // display variables are removed to keep it off the desktop of whoever runs the tests, and
  // XDG_DATA_HOME is the parent because SystemFolder already ends in "talkdesk".
  std::string line = "cd " + Quoted(Home()) + " && exec env -u DISPLAY -u WAYLAND_DISPLAY " +
                     sound + " HOME=" + Quoted(Home()) +
                     " XDG_DATA_HOME=" + Quoted(SystemFolder().parent_path()) + ' ' +
                     Quoted(fs::path(TALKDESK_BIN) / program);
  for (const std::string& argument : arguments) line += ' ' + Quoted(argument);
  // Standard error must be redirected last, to follow standard output into the file.
  line += " <" + Quoted(input_file) + " >" + Quoted(output_file) + " 2>&1";
  const int status = std::system(line.c_str());
  // A program ended by a signal has no exit code and gives -1.
  return {.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1, .output = BytesOf(output_file)};
}

void RealHost::Write(const fs::path& path, std::string_view text) const {
  fs::create_directories((Home() / path).parent_path());
  std::ofstream(Home() / path, std::ios::binary)
      << base::ReplaceAll(base::FromUtf8(text), "\n", base::kLineEnd);
}

std::string RealHost::Read(const fs::path& path) const {
  // Tells a missing file from an empty one, which gives "".
  if (!fs::exists(Home() / path)) return "<missing>";
  return base::ToUtf8(base::ReplaceAll(BytesOf(Home() / path), base::kLineEnd, "\n"));
}

}  // namespace platform::testing
