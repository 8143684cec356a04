// The character classes that pattern rules name, each by one character.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/char_set.h"

namespace texttools {

class ClassSource {
 public:
  // QVR's classes. A character that names none of them stands for every character.
  static ClassSource BuiltIn();
  // From lines such as "z:a..cx". A class that no line names is empty.
  static ClassSource FromClassMask(const std::vector<std::string>& lines);

  const base::CharSet& Members(char name) const { return classes_[name]; }

 private:
  void AddClassLine(std::string_view line);

  std::array<base::CharSet, 256> classes_;
};

}  // namespace texttools
