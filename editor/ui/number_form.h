// A form with one number on each line.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "editor/ui/console.h"

namespace editor {

struct NumberField {
  std::string_view label;
  std::string_view unit;
  int value;
  int largest;
};

// The numbers entered, or nothing after Esc. Enter is refused while a field is empty or too large.
std::optional<std::vector<int>> EditForm(Console& console, std::string_view title,
                                         const std::vector<NumberField>& fields);

}  // namespace editor
