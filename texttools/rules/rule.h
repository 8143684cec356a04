// The two kinds of rule, and their form as lines of a table:
//
//   from)(*)(to)         a plain rule
//   pattern)(#)(result)  a pattern rule
//
// A pattern and a result are pairs of a character and a digit. With 0 the pair is the character
// itself. Otherwise the character names a class: in a pattern the pair matches a member, and equal
// pairs match equal characters; in a result it stands for the character that it matched.
//
// What a rule has inserted it does not search again, and no rule lets a line grow beyond 255.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "texttools/rules/class_source.h"

namespace texttools {

struct PlainRule {
  void Apply(std::string& line) const;
  std::string TableLine() const;

  std::string from;
  std::string to;
};

class PatternRule {
 public:
  PatternRule(std::string_view pattern, std::string_view result, const ClassSource& classes);

  void Apply(std::string& line) const;

 private:
  struct Place {
    base::CharSet members;
    std::size_t same_as;  // The first place of its group.
  };
  // A character of its own, or the place in the window from which one is copied.
  using ResultPiece = std::variant<char, std::size_t>;

  bool MatchPattern(std::string_view window) const;
  std::string BuildResult(std::string_view window) const;

  std::vector<Place> pattern_;
  std::vector<ResultPiece> result_;
};

using Rule = std::variant<PlainRule, PatternRule>;

// Nothing for a remark or any other line that is no rule.
std::optional<Rule> ParseRule(std::string_view line, const ClassSource& classes);

}  // namespace texttools
