// A talking input field of one line.
#pragma once

#include <cstddef>
#include <string>

#include "viewer/ui/widget_kit.h"

namespace viewer {

struct Field {
  Position at;
  int width;
  std::size_t max_length;
};

// Edits `text`, starting behind its end, and gives the key that ended the run.
Key EditLine(const WidgetKit& kit, const Field& field, std::string& text, const RunKeys& keys);

}  // namespace viewer
