// Where the keys that move by sentence, by page and through an outline take the cursor.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "base/code_page.h"
#include "editor/text/line_store.h"

namespace editor {

// Within a line, up is left.
enum class Direction { kUp = -1, kDown = 1 };

// The start of the sentence before or after the cursor.
std::optional<Place> SentenceMove(const LineStore& text, Direction direction);

inline constexpr std::string_view kPageMarker = "#СТРАНИЦА="_cp;

// Besides our own markers: a line that begins with "!!", and a page number such as "- 3 -".
bool IsPageMarker(std::string_view line);

// State strings hold these numbers.
enum class PagingMode { kScreen, kMarkers, kFrames, kParagraphs };

// The lines that a window shows.
struct Viewport {
  int& top_line;
  int height;
};

// PgUp and PgDn. False at an end of the text.
bool PageMove(LineStore& text, Viewport view, PagingMode mode, Direction direction);
void MoveToEnd(LineStore& text, Viewport view, Direction direction);

// In an outline a line's level is its indent, and the deeper lines below it are its children.
enum class Relative { kNone, kSibling, kShallower, kChild };

// Whether a move may not pass between this line and the next.
using Boundary = std::function<bool(int line)>;

// Up or Down, passing over children. Down enters them when the cursor is right of its line's start.
Relative MoveInOutline(LineStore& outline, Direction direction, const Boundary& boundary);
bool HasChildren(const LineStore& outline, int line);
bool MoveToParent(LineStore& outline, const Boundary& boundary);

}  // namespace editor
