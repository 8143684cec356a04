// The variables of SET. Their names are case-blind.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Environment {
 public:
  std::optional<std::string> Get(std::string_view name) const;
  // An empty value removes the variable; PATH only becomes empty.
  void Set(std::string_view name, std::string_view value);

  const std::string& Path() const { return variables_.at("PATH"); }
  const std::map<std::string, std::string>& All() const { return variables_; }

 private:
  std::map<std::string, std::string> variables_ = {{"PATH", "C:\\TALK"}};
};

}  // namespace platform
