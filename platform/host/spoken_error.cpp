/*
 * Decides whether a failed start should be spoken, words the message and says it. The arguments
 * are judged by one function, the sentence is built in the code page by another, and a third
 * speaks it through a loudspeaker opened for this one message.
 */
#include "platform/host/spoken_error.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "base/code_page.h"
#include "base/nearest_character.h"
#include "platform/host/audio/open_loudspeaker.h"

namespace platform {
namespace {

constexpr int kVoice = 0;
constexpr int kTempo = 16;
// Should the device stall, the user is not kept waiting for ever.
constexpr std::chrono::seconds kLongestWait{20};

}  // namespace

bool WantsVoice(std::span<const std::string> arguments) {
  constexpr std::string_view kSilent[] = {"--script", "--plain", "--no-speech", "--help"};
  return std::ranges::none_of(arguments, [&](const std::string& argument) {
    // The whole argument has to match, so "--plain=1" would still leave the voice on.
    return std::ranges::find(kSilent, argument) != std::end(kSilent);
  });
}

std::string WhyNotStarted(std::string_view reason) {
  return base::FromUtf8("Ток деск не мо+жет нача+ть рабо+ту. ") + base::FromUtf8Nearest(reason) +
         ',';
}

void SayWhyNotStarted(std::string_view reason) {
  using namespace std::chrono_literals;
  const OpenedLoudspeaker sound = OpenLoudspeaker();
  if (!sound.complaint.empty()) return;
  sound.loudspeaker->Say(WhyNotStarted(reason), kVoice, kTempo, [] {});
  // The steady clock keeps a change of the system time from stretching or cutting the wait.
  const auto until = std::chrono::steady_clock::now() + kLongestWait;
  while (!sound.loudspeaker->Quiet() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(10ms);
  }
  // Reached both when the speech has ended and when the 20 seconds have run out.
  sound.loudspeaker->Hush();
}

}  // namespace platform
