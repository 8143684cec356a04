// A table of rules, parsed once and applied to line after line.
#pragma once

#include <string>
#include <vector>

#include "texttools/rules/rule.h"

namespace texttools {

class RuleTable {
 public:
  RuleTable(const std::vector<std::string>& lines, const ClassSource& classes);

  // Each rule works on the line as the rules before it left it.
  void Apply(std::string& line) const;

 private:
  std::vector<Rule> rules_;
};

}  // namespace texttools
