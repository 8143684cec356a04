/*
 * Keeps the rules in table order, leaves out lines that ParseRule turns down, and runs a line
 * through the rest in turn. The order matters: "a" to "b" before "b" to "c" turns "a" into "c".
 */
#include "texttools/rules/rule_table.h"

namespace texttools {

RuleTable::RuleTable(const std::vector<std::string>& lines, const ClassSource& classes) {
  for (const std::string& line : lines) {
    if (std::optional<Rule> rule = ParseRule(line, classes)) rules_.push_back(std::move(*rule));
  }
}

void RuleTable::Apply(std::string& line) const {
  for (const Rule& rule : rules_) {
    std::visit([&line](const auto& kind) { kind.Apply(line); }, rule);
  }
}

}  // namespace texttools
