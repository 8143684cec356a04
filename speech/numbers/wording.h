// What a number and its template come to. The templates are described in numbers.h.
#pragma once

#include <string>
#include <vector>

namespace speech {

struct Wording {
  // To be spoken in turn; none for a silent template.
  std::vector<std::string> phrases;
  // For the screen; empty unless the template asks for it.
  std::string printed;
  // For the caller, to go into a longer phrase.
  std::string NumberWords;
};

}  // namespace speech
