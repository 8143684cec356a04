// Which texts may go into a batch line. The lines are unquoted, so a blank in a name would become
// a second argument and a ">" would empty a file.
#pragma once

#include <algorithm>
#include <string_view>

namespace filemanager {

// The text reaches the command whole and unchanged. It may be a pattern.
inline bool IsOneArgument(std::string_view text) {
  return text.find_first_of("\"%<>|") == text.npos &&
         std::all_of(text.begin(), text.end(), [](char c) { return c > ' '; });
}

// The same for a name that the user gives to something new.
inline bool IsPlainName(std::string_view name) {
  return IsOneArgument(name) && name.find_first_of(",;=*?") == name.npos;
}

}  // namespace filemanager
