// The test that a line editor applies when Enter ends an entry.
#pragma once

#include <optional>
#include <string_view>

namespace speech {

// Gives the position, from 1, of what is wrong in the text; nothing when the entry is accepted.
using EntryCheck = std::optional<int> (*)(std::string_view text);

inline std::optional<int> AcceptAnyLine(std::string_view /*text*/) { return std::nullopt; }

}  // namespace speech
