#include "installation/jobs/dialogue.h"

#include "base/code_page.h"
#include "base/dos_path.h"
#include "base/error_text.h"

namespace installation {
namespace {

using namespace std::chrono_literals;

constexpr platform::Duration kTickPeriod = 2s;
constexpr platform::Tone kTick = {.hertz = 1200, .duration = 15ms};
// Dulmar0 drops the rest of a longer command line.
constexpr std::size_t kMaxQuestionLength = 158;

}  // namespace

Dialogue::Dialogue(const platform::Services& services)
    : engine_(services.speech, services.keyboard, services.sound, services.clock),
      keyboard_(services.keyboard),
      process_(services.process),
      files_(services.files),
      clock_(services.clock),
      last_heard_(clock_.Now()) {}

void Dialogue::Tell(std::string_view text) {
  process_.PrintLine(base::WithoutStress(text));
  keyboard_.FlushKeys();
  engine_.SayMessage(text);
  last_heard_ = clock_.Now();
}

void Dialogue::TellFailure(std::string_view verb, std::string_view name, DosError error) {
  Tell("Не удало+сь "_cp + verb + ' ' + std::string(name) + ". " + base::ErrorText(error) + '.');
}

bool Dialogue::MayReplace(std::string_view directory, std::string_view name) {
  // With /M2 Dulmar0 words the question itself, but takes a file that it cannot open for a yes.
  const std::string by_switch = std::string(name) + ' ' + std::string(directory) + " /M2";
  const bool will_ask = by_switch.size() <= kMaxQuestionLength && !base::Contains(directory, ' ') &&
                        files_.Open(base::JoinPath(directory, name), platform::OpenMode::kRead);
  return Ask(will_ask ? by_switch : "Заменить файл "_cp + name + '?');
}

bool Dialogue::MayReplaceInArchive(std::string_view name) {
  return Ask("Заменить в архиве файл "_cp + name + '?');
}

bool Dialogue::WantsRetry() { return Ask("Повторить попытку?"_cp); }

platform::BetweenBlocks Dialogue::Pulse() {
  return [this] {
    // By the beat of the machine's clock, since a job of many small files is many short runs.
    if (clock_.Now() / kTickPeriod == last_heard_ / kTickPeriod) return;
    engine_.PlayTone(kTick);
    last_heard_ = clock_.Now();
  };
}

bool Dialogue::Ask(std::string_view question) {
  constexpr int kYes = 0;
  constexpr int kNo = 1;
  keyboard_.FlushKeys();
  const std::optional<int> answer =
      process_.Run(base::JoinPath(platform::kProgramDir, "DULMAR0.EXE"), question);
  last_heard_ = clock_.Now();
  if (answer != kYes && answer != kNo) throw Abandoned();
  return answer == kYes;
}

}  // namespace installation
