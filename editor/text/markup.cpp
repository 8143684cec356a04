#include "editor/text/markup.h"

#include <algorithm>

namespace editor {

Markup::Markup(std::string_view line) {
  int stretch_start = 1;
  for (int column = 1; column <= Length(line); ++column) {
    const char c = CharAt(line, column);
    if (c != '<' && c != '>') continue;
    hidden_.push_back(column);
    if (c == '>') coloured_.push_back({stretch_start, column});
    if (c == '<' && column < Length(line)) hidden_.push_back(++column);
    stretch_start = column + 1;
  }
}

bool Markup::IsHidden(int column) const { return std::ranges::binary_search(hidden_, column); }

int Markup::HiddenBefore(int column) const {
  return static_cast<int>(std::ranges::lower_bound(hidden_, column) - hidden_.begin());
}

int Markup::ColumnShownAt(int shown_column) const {
  int column = shown_column;
  for (const int hidden : hidden_) column += hidden <= column;
  return column;
}

int Markup::ShownColumnFrom(int column, Direction direction) const {
  while (IsHidden(column)) column += static_cast<int>(direction);
  return column >= 1 ? column : ShownColumnFrom(1, Direction::kDown);
}

}  // namespace editor
