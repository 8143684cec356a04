// Finding words in a line. Each function gives the word as the part of the line that is spoken.
#pragma once

#include <optional>
#include <string_view>

namespace viewer {

enum class Direction { kForward, kBackward };

constexpr int StepOf(Direction direction) { return direction == Direction::kForward ? 1 : -1; }

struct FoundWord {
  int column;
  std::string_view text;
};

// The neighbour of the word at `column`, with the delimiter that ends it.
std::optional<FoundWord> NeighbourWord(std::string_view line, int column, Direction direction);
// The run of non-blanks after the one at `column`.
std::optional<FoundWord> NextWordBounds(std::string_view line, int column);
// The run of Latin letters that holds `column`.
std::optional<FoundWord> LatinWordAt(std::string_view line, int column);

}  // namespace viewer
