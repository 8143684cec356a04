// A shorter way to write a script.
#pragma once

#include <string>
#include <vector>

#include "base/text.h"

namespace platform::testing {

// An item such as "type слово" is a step as it stands; one such as "Down Down Ins" is keys.
inline std::vector<std::string> KeySteps(const std::vector<std::string>& items) {
  std::vector<std::string> steps;
  for (const std::string& item : items) {
    if (!item.empty() && item.front() >= 'a' && item.front() <= 'z') {
      steps.push_back(item);
    } else {
      for (const std::string& key : base::SplitAtBlanks(item)) steps.push_back("key " + key);
    }
  }
  return steps;
}

}  // namespace platform::testing
