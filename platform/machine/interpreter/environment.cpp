/*
 * Stores the variables under upper-case names, converting the name in both Get and Set so that
 * they meet on one key.
 */
#include "platform/machine/interpreter/environment.h"

#include "base/letters.h"

namespace platform {

std::optional<std::string> Environment::Get(std::string_view name) const {
  const auto variable = variables_.find(base::UpperLetters(name));
  if (variable == variables_.end()) return std::nullopt;
  return variable->second;
}

void Environment::Set(std::string_view name, std::string_view value) {
  const std::string key = base::UpperLetters(name);
  // Path() reads its entry with at(), which throws if the key is gone.
  if (value.empty() && key != "PATH") {
    variables_.erase(key);
  } else {
    variables_[key] = value;
  }
}

}  // namespace platform
