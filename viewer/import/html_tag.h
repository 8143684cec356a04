// One tag of a page, gathered from the characters between its angle brackets. Latin letters are
// kept in upper case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace viewer {

class HtmlTag {
 public:
  void Add(char c);
  void AddLineBreak() { after_line_break_ = true; }

  // With the blank that ended it when the tag has attributes: "P" is not "P ".
  std::string_view Name() const { return name_; }
  // The quoted text of a tag whose first attribute is `attribute`; empty when the quote is not
  // closed.
  std::optional<std::string> Address(std::string_view attribute) const;

 private:
  std::string name_;
  std::string rest_;
  bool after_line_break_ = false;
};

}  // namespace viewer
