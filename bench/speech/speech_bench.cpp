// How long it takes to prepare a text of full length for the driver.
#include <chrono>
#include <cstdio>
#include <string>

#include "base/code_page.h"
#include "base/text.h"
#include "speech/text/transcription.h"

namespace {

constexpr double kGoalMs = 0.1;
constexpr int kRounds = 5000;

// Prints the mean time of one transcription, not a median: 400 ms for all 5000 rounds is 0.08 ms
// each, which meets the goal.
void Measure(const char* what, std::string_view sample,
             const speech::SpeechSettings& settings = {}) {
  std::string text;
  while (text.size() < base::kMaxTextLength) text += sample;
  // The loop stops at or past the limit, so the cut gives each sample the same length, even if its
  // last repetition breaks off inside a word. The sample must not be empty, or the loop would not
  // end.
  text.resize(base::kMaxTextLength);

  std::size_t pieces = 0;
  const auto start = std::chrono::steady_clock::now();
  // The count is kept and printed, which also gives the result of the timed work a use.
  for (int round = 0; round < kRounds; ++round) pieces = speech::Transcribe(text, settings).size();
  const std::chrono::duration<double, std::milli> all = std::chrono::steady_clock::now() - start;
  const double each = all.count() / kRounds;
  std::printf("255 characters of %-20s %2zu pieces %7.4f ms  (goal: under %g)%s\n", what, pieces,
              each, kGoalMs, each < kGoalMs ? "" : "  MISSED");
}

}  // namespace

int main() {
  Measure("Russian", "Съешь же ещё э+тих мя+гких бу+лок, да вы+пей ча+ю. "_cp);
  Measure("Ukrainian", "П'ять ґав з'їли це яблуко. "_cp, {.UkrainianRules = true});
  Measure("English", "The quick brown fox jumps over the lazy dog. ");
  Measure("German", "Zwei Boxer jagen Viktor aus Deutschland. ", {.GermanLatin = true});
  Measure("abbreviations", "МВД XYZ "_cp);
  Measure("numbers", "007 3.14 12345678901234567890 5% ");
  Measure("named symbols", "{~}[_]", {.PauseChars = speech::CharSet(" ")});
}
