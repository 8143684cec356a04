// Picks the items of one kind out of a transcript.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

namespace platform::testing {

// What follows the first word, for the lines whose first word is `kind`.
inline std::vector<std::string> ItemsIn(std::span<const std::string> transcript,
                                        std::string_view kind) {
  const std::string prefix = std::string(kind) + ' ';
  std::vector<std::string> items;
  for (const std::string& line : transcript) {
    if (line.starts_with(prefix)) items.push_back(line.substr(prefix.size()));
  }
  return items;
}

inline std::vector<std::string> HeardIn(std::span<const std::string> transcript) {
  std::vector<std::string> heard = ItemsIn(transcript, "say");
  for (std::string& text : heard) text = base::ReplaceAll(text, "\\\\", "\\");
  return heard;
}

}  // namespace platform::testing
