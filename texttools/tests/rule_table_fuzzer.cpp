// Any bytes may stand in a table, a class file and a text: every line comes to an end within the
// length limit.
#include <cstdint>
#include <cstdlib>

#include "base/text_lines.h"
#include "texttools/rules/rule_table.h"

namespace {

// Random bytes seldom make a rule, so each line is also shaped into one of either kind.
void AddRulesMadeOf(std::string_view text, std::vector<std::string>& table) {
  if (text.size() < 2) return;
  const std::size_t left = 1 + text.back() % 2;
  std::string pairs;
  for (const char c : text.substr(0, 8)) pairs += {c, static_cast<char>('0' + c % 3)};
  table.push_back(std::string(text).insert(left, ")(*)("));
  table.push_back(pairs.insert(2 * left, ")(#)(") + ')');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using texttools::ClassSource;
  std::vector<std::string> lines = base::SplitLines(std::string(data, data + size));
  lines.resize(std::min<std::size_t>(lines.size(), 12));
  std::vector<std::string> rules = lines;
  for (const std::string& line : lines) AddRulesMadeOf(line, rules);

  for (const ClassSource& classes : {ClassSource::BuiltIn(), ClassSource::FromClassMask(lines)}) {
    const texttools::RuleTable table(rules, classes);
    for (std::string line : lines) {
      table.Apply(line);
      if (line.size() > base::kMaxTextLength) std::abort();
    }
  }
  return 0;
}
