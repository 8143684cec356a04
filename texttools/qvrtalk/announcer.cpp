/*
 * Shows messages in yellow on the screen and has a separate program speak them. The constructor
 * clears the screen and searches for that program once; Tell then starts it anew for each spoken
 * text. Where it was not found or does not start, beeps take the place of speech.
 */
#include "texttools/qvrtalk/announcer.h"

#include "base/dos_path.h"

namespace texttools {
namespace {

using namespace std::chrono_literals;

constexpr platform::Attribute kYellowOnBlack = 0x0E;
constexpr std::string_view kSpeechProgram = "lumto16.exe";
constexpr platform::Duration kWaitPerCharacter = 20ms;
constexpr int kBeepsForAMessage = 3;
constexpr platform::Duration kGapAfterBeep = 50ms;

// In the current directory, then along the PATH.
std::optional<std::string> FindSpeechProgram(platform::Files& files, platform::Process& process) {
  // The ";" in front makes an empty first entry, which stands for the current directory: a PATH of
  // "C:\A" is searched as "" and then "C:\A". Without a PATH only the empty entry remains.
  const std::string directories = ";" + process.Environment("PATH").value_or("");
  for (const std::string& directory : base::Split(directories, ';')) {
    const std::string path = base::JoinPath(directory, kSpeechProgram);
    if (files.IsFile(path)) return files.FullPath(path);
  }
  return std::nullopt;
}

}  // namespace

Announcer::Announcer(const platform::Services& services)
    : screen_(services.screen),
      process_(services.process),
      sound_(services.sound),
      clock_(services.clock),
      speech_program_(FindSpeechProgram(services.files, services.process)) {
  screen_.Clear(kYellowOnBlack);
}

void Announcer::Tell(const Message& message) {
  if (!message.shown.empty()) {
    screen_.Teletype(std::string(message.shown).append(base::kLineEnd), kYellowOnBlack);
  }
  if (!message.spoken.empty()) SpeakThroughProgram(message.spoken);
}

// Without a speech program that starts, beeps at least tell that there is a message.
void Announcer::SpeakThroughProgram(std::string_view text) {
  if (speech_program_ && process_.Run(*speech_program_, std::string("/t=0 ").append(text))) {
    // The pause grows with the text, so 50 characters give 50 * 20 ms = 1 s before the next step
    // of the run.
    return clock_.Sleep(kWaitPerCharacter * std::ssize(text));
  }
  for (int beep = 0; beep < kBeepsForAMessage; ++beep) {
    sound_.Play(kTalkingBeep);
    clock_.Sleep(kGapAfterBeep);
  }
}

}  // namespace texttools
