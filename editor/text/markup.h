// Colour markup, which viewer mode hides: "<" with the character after it opens a coloured stretch,
// and ">" closes it.
#pragma once

#include <string_view>
#include <vector>

#include "editor/text/line_store.h"
#include "editor/text/moves.h"

namespace editor {

class Markup {
 public:
  explicit Markup(std::string_view line);

  bool IsHidden(int column) const;
  // How many hidden characters stand before the column.
  int HiddenBefore(int column) const;
  // The column of the line that is shown in the given place.
  int ColumnShownAt(int shown_column) const;
  // The nearest column that is shown, looking first in the given direction.
  int ShownColumnFrom(int column, Direction direction) const;
  const std::vector<Mark>& ColouredStretches() const { return coloured_; }

 private:
  std::vector<int> hidden_;
  std::vector<Mark> coloured_;
};

}  // namespace editor
