// Finds switches and their values in a command line or a line of parameters.
#pragma once

#include <optional>
#include <string_view>

#include "editor/text/delimiters.h"

namespace editor {

// A switch is found at the first place where its letters occur, even inside a longer one. Each
// search goes on from the end of the last value found.
class SwitchFinder {
 public:
  // The text must outlive the finder.
  explicit SwitchFinder(std::string_view text, EditorDelimiters delimiters = {})
      : rest_(text), delimiters_(std::move(delimiters)) {}

  std::optional<std::string_view> FindSwitchWord(std::string_view name);
  // The 16-bit number with which the value begins.
  std::optional<int> FindSwitchInt(std::string_view name);
  std::optional<double> FindSwitchReal(std::string_view name);

 private:
  std::string_view rest_;
  EditorDelimiters delimiters_;
};

}  // namespace editor
