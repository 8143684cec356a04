/*
 * Turns table lines into plain or pattern rules and applies them to a line in place. ParseRule
 * chooses the kind by the marker. PlainRule::Apply searches for fixed text, while
 * PatternRule::Apply moves a window along the line, tests it with MatchPattern and gets the new
 * text from BuildResult. Except for one-character recoding, both change the line through Replace,
 * which tells them where to go on.
 */
#include "texttools/rules/rule.h"

#include "base/letters.h"
#include "base/text.h"

namespace texttools {
namespace {

constexpr std::string_view kPlainMarker = ")(*)(";
constexpr std::string_view kPatternMarker = ")(#)(";
constexpr char kTerminator = ')';
constexpr char kLiteralDigit = '0';

struct Sides {
  std::string_view left;
  std::string_view right;
};

// The last character of a rule is a terminator, whatever it is.
std::optional<Sides> SplitRule(std::string_view line, std::string_view marker) {
  const std::size_t place = line.find(marker);
  // The left side must not be empty, and at least the terminator must follow the marker. So
  // "a)(*)()" is a rule that deletes a, while "a)(*)(" is no rule.
  if (place == line.npos || place == 0 || place + marker.size() == line.size()) return std::nullopt;
  line.remove_suffix(1);
  return Sides{line.substr(0, place), line.substr(place + marker.size())};
}

// Accepts "a0#1", turns down "a0#" for its odd length, and accepts an empty text, which makes a
// result that deletes. The PatternRule constructor relies on this when it reads the character
// after each even index.
bool IsPairs(std::string_view text) {
  for (std::size_t digit = 1; digit < text.size(); digit += 2) {
    if (!base::IsDigit(text[digit])) return false;
  }
  return text.size() % 2 == 0;
}

// The number of the first pair of `pattern` that equals `pair`.
std::optional<std::size_t> FindPair(std::string_view pattern, std::string_view pair) {
  // Steps by two so that a digit and the character after it are not taken for a pair. The number
  // returned is also the pair's place in the window, as each pair matches one character.
  for (std::size_t i = 0; i < pattern.size(); i += 2) {
    if (pattern.substr(i, 2) == pair) return i / 2;
  }
  return std::nullopt;
}

// Returns the place behind the new text.
std::size_t Replace(std::string& line, std::size_t place, std::size_t count,
                    std::string_view text) {
  line.replace(place, count, text);
  // After the cut the place returned can lie behind the end: 10 characters put in at 250 give 260
  // in a line of 255. Both callers stop there, one because find returns npos, the other by its
  // loop condition.
  if (line.size() > base::kMaxTextLength) line.resize(base::kMaxTextLength);
  return place + text.size();
}

void Recode(std::string& line, char from, char to) {
  // Stepping past the new character ends the loop even when `from` and `to` are equal.
  for (std::size_t place = 0; (place = line.find(from, place)) != line.npos;) line[place++] = to;
}

}  // namespace

void PlainRule::Apply(std::string& line) const {
  // Recoding tables, the most common kind, are made of these.
  if (from.size() == 1 && to.size() == 1) return Recode(line, from.front(), to.front());
  // `from` must not be empty, as find would match it everywhere; ParseRule sees to that. Going on
  // behind the new text lets "a" to "aa" turn "ab" into "aab" and stop.
  for (std::size_t place = 0; (place = line.find(from, place)) != line.npos;) {
    place = Replace(line, place, from.size(), to);
  }
}

std::string PlainRule::TableLine() const {
  return std::string(from).append(kPlainMarker).append(to) + kTerminator;
}

// Both texts must have passed IsPairs, and the pattern must not be empty.
PatternRule::PatternRule(std::string_view pattern, std::string_view result,
                         const ClassSource& classes) {
  for (std::size_t i = 0; i < pattern.size(); i += 2) {
    const bool literal = pattern[i + 1] == kLiteralDigit;
    // FindPair at least finds the pair itself, so its result can be used unchecked. In "#1-0#1"
    // the third place refers back to place 0: "5-5" matches and "5-6" does not.
    pattern_.push_back({literal ? base::CharSet(pattern.substr(i, 1)) : classes.Members(pattern[i]),
                        *FindPair(pattern, pattern.substr(i, 2))});
  }
  // The type of the argument decides the kind of piece: a char is text, a size_t is a place to
  // copy from. A class pair that the pattern lacks adds no piece.
  for (std::size_t i = 0; i < result.size(); i += 2) {
    if (result[i + 1] == kLiteralDigit) {
      result_.emplace_back(result[i]);
    } else if (const std::optional<std::size_t> place = FindPair(pattern, result.substr(i, 2))) {
      result_.emplace_back(*place);
    }
  }
}

void PatternRule::Apply(std::string& line) const {
  const std::size_t width = pattern_.size();
  for (std::size_t place = 0; place + width <= line.size();) {
    const std::string_view window = std::string_view(line).substr(place, width);
    // BuildResult returns a string of its own, complete before Replace changes the line that the
    // window looks into. If that string is empty the place stays, but the line gets shorter, so
    // the loop still ends.
    place = MatchPattern(window) ? Replace(line, place, width, BuildResult(window)) : place + 1;
  }
}

bool PatternRule::MatchPattern(std::string_view window) const {
  for (std::size_t i = 0; i < window.size(); ++i) {
    const auto& [members, same_as] = pattern_[i];
    // same_as is at most i, so it lies within the window.
    if (!members.Has(window[i]) || window[i] != window[same_as]) return false;
  }
  return true;
}

std::string PatternRule::BuildResult(std::string_view window) const {
  std::string text;
  for (const ResultPiece& piece : result_) {
    const std::size_t* place = std::get_if<std::size_t>(&piece);
    text += place ? window[*place] : std::get<char>(piece);
  }
  return text;
}

std::optional<Rule> ParseRule(std::string_view line, const ClassSource& classes) {
  // Blanks behind a rule have to go first, or SplitRule would take the last of them for the
  // terminator and leave the ")" in the right side.
  line = base::TrimRight(line);
  // The plain marker is tried first, so a line such as "a)(*)(b)(#)(c)" becomes a plain rule.
  if (const std::optional<Sides> sides = SplitRule(line, kPlainMarker)) {
    return PlainRule{std::string(sides->left), std::string(sides->right)};
  }
  const std::optional<Sides> sides = SplitRule(line, kPatternMarker);
  if (!sides || !IsPairs(sides->left) || !IsPairs(sides->right)) return std::nullopt;
  return PatternRule(sides->left, sides->right, classes);
}

}  // namespace texttools
