/*
 * Estimates how long a line takes to speak by adding fixed pauses for marks and for the word "и"
 * to a cost for each other character that is not a blank, and formats ticks as a time.
 */
#include "viewer/text/speaking_time.h"

#include <algorithm>
#include <cmath>

#include "base/code_page.h"
#include "base/text.h"
#include "viewer/text/numbers.h"

namespace viewer {
namespace {

constexpr double kTicksPerSecond = 18.2;
constexpr double kTicksPerLetter = 1.2;
constexpr std::string_view kAnd = " и "_cp;
constexpr int kTicksOfAnd = 4;

int PauseAfter(char mark) {
  switch (mark) {
    case '.': return 5;
    case ',': return 2;
    case ':': return 4;
    case '?': return 6;
    case '!': return 8;
    default: return 0;
  }
}

}  // namespace

int SpeakingTicks(std::string_view line, int blank_line_ticks) {
  line = base::Trim(line);
  if (line.empty()) return blank_line_ticks;
  int pauses = 0;
  std::string words;
  char previous = ' ';
  for (const char c : line) {
    // Of a run of dots only the first counts, so "..." costs 5 ticks and not 15.
    if (c != '.' || previous != '.') pauses += PauseAfter(c);
    if (PauseAfter(c) == 0) words += c;
    if (words.ends_with(kAnd)) {
      pauses += kTicksOfAnd;
      words.resize(words.size() - kAnd.size());
    }
    previous = c;
  }
  // "да, и нет." has pauses of 2 + 4 + 5 = 11 and five letters, 5 * 1.2 = 6, which makes 17 ticks.
  const auto letters = std::ssize(words) - std::ranges::count(words, ' ');
  return pauses + static_cast<int>(std::lround(letters * kTicksPerLetter));
}

std::string FormatTicks(std::int64_t ticks) {
  const std::int64_t seconds = std::llround(ticks / kTicksPerSecond);
  return FormatTime(seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace viewer
