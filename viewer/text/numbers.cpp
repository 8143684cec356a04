/*
 * Formats numbers, times and progress as text, with Share doing the rounded division for both
 * Percent and ProgressBar.
 */
#include "viewer/text/numbers.h"

#include <algorithm>

#include "base/code_page.h"
#include "base/text.h"

namespace viewer {
namespace {

constexpr int kWidestBar = 80;

// Doubling both sides rounds halves up without fractions: 2 of 3 at scale 100 is (400 + 3) / 6 =
// 67.
std::int64_t Share(std::int64_t part, std::int64_t whole, int scale) {
  return whole == 0 ? 0 : (2 * part * scale + whole) / (2 * whole);
}

}  // namespace

std::string FormatNumber(std::int64_t number, std::string_view separator) {
  std::string text = std::to_string(number);
  const std::size_t sign = number < 0;
  // Working from the right keeps `end` valid after an insertion; `sign` keeps "-123" from becoming
  // "-.123".
  for (std::size_t end = text.size(); end > 3 + sign;) text.insert(end -= 3, separator);
  return text;
}

std::string TwoDigits(std::int64_t number) { return base::PadLeft(std::to_string(number), 2, '0'); }

std::string FormatTime(std::int64_t hours, int minutes, int seconds) {
  return TwoDigits(hours) + ':' + TwoDigits(minutes) + ':' + TwoDigits(seconds);
}

std::int64_t Percent(std::int64_t part, std::int64_t whole) { return Share(part, whole, 100); }

std::string ProgressBar(std::int64_t done, std::int64_t total, int width) {
  const int cells = std::min(width, kWidestBar) - 2;
  // `done` is capped so that the filled part never exceeds the cells.
  const std::string filled(Share(std::min(done, total), total, cells), U'█'_cp);
  return '[' + base::PadRight(filled, cells, U'░'_cp) + ']';
}

}  // namespace viewer
