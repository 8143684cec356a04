/*
 * Reads search-and-replace rules from the lines of a rule file and runs them over a line of text.
 * Parsing gathers one rule at a time: its two halves may come in either order, and it is stored
 * once both are there. Applying rebuilds the line for each rule that finds something and cuts the
 * result at kMaxLineLength.
 */
#include "viewer/text/replacement_rules.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "viewer/text/strings.h"

namespace viewer {
namespace {

// The text between a line's opening mark and its last one; the whole line if it is not closed.
std::string_view Enclosed(std::string_view line) {
  // "#ab#" gives "ab"; "#ab" and "##" come back whole, marks included. The line must not be empty.
  const std::size_t closing = line.rfind(line.front());
  return closing < 2 ? line : line.substr(1, closing - 1);
}

void Apply(const ReplacementRule& rule, std::string& line) {
  // Folding goes byte for byte, so a hit in the folded copy has the same offset in the line
  // itself.
  const std::string folded = rule.any_case ? UpperStr(line) : std::string();
  const std::string& searched = rule.any_case ? folded : line;
  std::size_t hit = searched.find(rule.search);
  if (hit == searched.npos) return;

  std::string result;
  std::size_t done = 0;
  for (; hit != searched.npos && result.size() < kMaxLineLength;
       hit = searched.find(rule.search, done)) {
    result.append(line, done, hit - done).append(rule.replacement);
    done = hit + rule.search.size();
  }
  line = result.append(line, done).substr(0, kMaxLineLength);
}

}  // namespace

ReplacementRules ParseReplacementRules(const std::vector<std::string>& lines) {
  ReplacementRules rules;
  ReplacementRule rule;
  for (const std::string_view line : lines) {
    if (line.starts_with('#')) {
      rule.search = Enclosed(line);
      rule.any_case = false;
    } else if (line.starts_with("@#")) {
      rule.search = UpperStr(Enclosed(line.substr(1)));
      rule.any_case = true;
    } else if (line.starts_with('^')) {
      rule.replacement = line == "^" || line == "^^" ? "" : Enclosed(line);
    }
    // The exchange leaves a blank rule behind, so neither half carries over into the next one.
    if (!rule.search.empty() && !rule.replacement.empty()) rules.push_back(std::exchange(rule, {}));
  }
  return rules;
}

void ApplyReplacements(const ReplacementRules& rules, std::string& line) {
  for (const ReplacementRule& rule : rules) Apply(rule, line);
}

}  // namespace viewer
