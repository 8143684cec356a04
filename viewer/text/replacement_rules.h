// The user's text replacements. In a rule file "#text#" is what to look for, "@#text#" the same
// whatever the case of its Latin letters, and "^text^" what to put in its place.
#pragma once

#include <string>
#include <vector>

namespace viewer {

struct ReplacementRule {
  std::string search;  // Upper case when the case does not count.
  std::string replacement;
  bool any_case = false;
};

using ReplacementRules = std::vector<ReplacementRule>;

ReplacementRules ParseReplacementRules(const std::vector<std::string>& lines);
// Each rule sees what the ones before it made; none searches what it has put in itself.
void ApplyReplacements(const ReplacementRules& rules, std::string& line);

}  // namespace viewer
