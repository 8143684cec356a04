/*
 * Finds one numbered dictation in a text file and turns its lines into steps for the trainer. The
 * line after the heading chooses the answer key, and the rest is read up to "**" into items,
 * explanations and, for self-study, options. The same file also yields the lesson menu.
 */
#include "tutor/engine/trainer/dictation_file.h"

#include <algorithm>
#include <span>
#include <utility>

#include "base/letters.h"
#include "base/text_lines.h"

namespace tutor {
namespace {

constexpr base::Literal kLessonWord = "УРОК"_cp;

constexpr std::pair<std::string_view, DictationStep::Kind> kOptions[] = {
    {"РИТМ="_cp, DictationStep::kRhythm},
    {"ПОВТОР="_cp, DictationStep::kRepeat},
    {"ПАУЗА="_cp, DictationStep::kPause},
};

std::optional<DictationStep> OptionIn(std::string_view line) {
  for (const auto& [name, kind] : kOptions) {
    // Only the comparison uses capitals; the value is cut from the line as written.
    if (base::UpperLetters(line).starts_with(name)) {
      return DictationStep{kind, std::string(base::Trim(line.substr(name.size())))};
    }
  }
  return std::nullopt;
}

std::vector<DictationStep> ReadBody(std::span<const std::string> lines, Profile profile) {
  const std::size_t longest_item = LineWidth(profile) - 2;  // Between its frame dots.
  std::vector<DictationStep> steps;
  std::optional<std::string> explanation;
  for (const std::string& line : lines) {
    if (line == "**") break;
    if (line.empty()) continue;
    // Options are looked for first, so one inside an explanation still becomes a step of its own.
    if (const auto option = profile == Profile::kSelfStudy ? OptionIn(line) : std::nullopt) {
      steps.push_back(*option);
    } else if (line.starts_with('_') && explanation) {
      // The second underscore line closes the explanation. The exchange empties it, so the next
      // such line opens a new one.
      steps.push_back({DictationStep::kExplanation, *std::exchange(explanation, {}) + ' '});
    } else if (line.starts_with('_')) {
      steps.push_back({DictationStep::kExplanationOpens});
      explanation.emplace();
    } else if (explanation) {
      *explanation += " |" + line + '|';
    } else {
      steps.push_back({DictationStep::kItem, line.substr(0, longest_item)});
    }
  }
  return steps;
}

}  // namespace

std::string DictationHeader(int number, Profile profile) {
  return (profile == Profile::kSelfStudy ? kLessonWord : "ДИКТАНТ"_cp) + ' ' +
         std::to_string(number);
}

std::optional<Dictation> FindDictation(std::string_view file, int number, Profile profile) {
  std::vector<std::string> lines = base::SplitLines(file);
  for (std::string& line : lines) line = std::string(base::Trim(line));
  const std::string wanted = DictationHeader(number, profile);
  const auto header = std::ranges::find_if(lines, [&](const std::string& line) {
    return (profile == Profile::kSelfStudy ? base::UpperLetters(line) : line).starts_with(wanted);
  });
  // Covers both a heading that was not found and one on the last line, which has no answer key
  // after it.
  if (lines.end() - header < 2) return std::nullopt;
  return Dictation{header[1] == "1" ? platform::Key::kSpace : platform::Key::kEnter,
                   ReadBody({header + 2, lines.end()}, profile)};
}

std::vector<std::string> LessonMenu(std::string_view file) {
  std::vector<std::string> menu;
  for (const std::string& line : base::SplitLines(file)) {
    if (menu.empty()) {
      // The first line of the file is kept whole, whatever it says.
      menu.push_back(line);
    } else if (base::UpperLetters(line).starts_with(kLessonWord)) {
      // Skips the word and one character after it: "Урок 3" leaves "3". The minimum keeps a bare
      // "Урок" in range and gives an empty entry.
      menu.push_back(line.substr(std::min(kLessonWord.size() + 1, line.size())));
    }
  }
  return menu;
}

}  // namespace tutor
