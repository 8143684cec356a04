#include "editor/text/moves.h"

#include <algorithm>

#include "base/text.h"

namespace editor {
namespace {

bool Has(const LineStore& text, int line) { return line >= 1 && line <= text.Count(); }
int Level(const LineStore& text, int line) { return TextStartColumn(text.LineText(line)); }
char At(const LineStore& text, Place place) {
  return CharAt(text.LineText(place.line), place.column);
}
bool EndsSentence(char c) { return base::Contains("!.:;?", c); }

// One character on, over the ends of lines. False, and no move, at an end of the text.
bool Step(const LineStore& text, Place& place, Direction direction) {
  const int column = place.column + static_cast<int>(direction);
  const int line = place.line + static_cast<int>(direction);
  const bool down = direction == Direction::kDown;
  if (down ? column <= Length(text.LineText(place.line)) : column >= 1) {
    place.column = column;
  } else if (Has(text, line)) {
    place = {line, down ? 1 : std::max(Length(text.LineText(line)), 1)};
  } else {
    return false;
  }
  return true;
}

// The first character from `place` on that belongs to a sentence, or the end of the text.
Place SentenceStart(const LineStore& text, Place place) {
  while (At(text, place) == ' ' || EndsSentence(At(text, place))) {
    if (!Step(text, place, Direction::kDown)) return {place.line, place.column + 1};
  }
  return place;
}

bool PageByScreen(LineStore& text, Viewport view, Direction direction) {
  const auto [top, height] = view;
  int& line = text.cursor.line;
  const int step = height - 1;
  if (direction == Direction::kUp) {
    if (top <= 1) return false;
    if (top >= height || line > height) line -= step;
    top = std::max(top - step, 1);
  } else {
    const int last_top = text.Count() - step;
    if (top >= last_top) return false;
    if (top + step <= last_top || line < last_top) line += step;
    top = std::min(top + step, last_top);
  }
  line = std::clamp(line, 1, text.Count());
  return true;
}

bool PageByMarkers(LineStore& text, Direction direction) {
  const int step = static_cast<int>(direction);
  for (int line = text.cursor.line + step; Has(text, line); line += step) {
    if (!IsPageMarker(text.LineText(line))) continue;
    text.cursor.line = line;
    return true;
  }
  return false;
}

// To the end of this frame; from there, to the same end of the next.
bool PageByFrames(LineStore& text, Viewport view, Direction direction) {
  const auto [top, height] = view;
  int& line = text.cursor.line;
  const bool up = direction == Direction::kUp;
  int frame = (line - 1) / height;
  if (frame == (up ? 0 : (text.Count() - 1) / height)) return false;
  if (line == (up ? frame * height + 1 : (frame + 1) * height))
    frame += static_cast<int>(direction);
  top = frame * height + 1;
  line = up ? top : std::min(top + height - 1, text.Count());
  return true;
}

// A paragraph starts on an indented line, or after a blank one.
bool PageByParagraphs(LineStore& text, Direction direction) {
  const auto go_to = [&](int line) { text.cursor = {line, Level(text, line)}; };
  const int step = static_cast<int>(direction);
  bool passed_blank = false;
  bool passed_text_after_blank = false;
  for (int line = text.cursor.line + step; Has(text, line); line += step) {
    const bool blank = IsBlank(text.LineText(line));
    if (direction == Direction::kUp && blank && passed_text_after_blank) {
      go_to(line + 1);
      return true;
    }
    if (Level(text, line) >= text.format.paragraph_threshold ||
        (direction == Direction::kDown && !blank && passed_blank)) {
      go_to(line);
      return true;
    }
    passed_text_after_blank |= passed_blank && !blank;
    passed_blank |= blank;
  }
  if (direction == Direction::kUp) go_to(1);
  return false;
}

}  // namespace

std::optional<Place> SentenceMove(const LineStore& text, Direction direction) {
  Place end = text.cursor;
  while (Step(text, end, direction)) {
    if (!EndsSentence(At(text, end))) continue;
    const Place start = SentenceStart(text, end);
    if (direction == Direction::kDown || start < text.cursor) return start;
    // The marks and blanks before this one lead to the same start.
    while (Step(text, end, direction) && (At(text, end) == ' ' || EndsSentence(At(text, end)))) {
    }
  }
  if (direction == Direction::kDown) return std::nullopt;
  const Place first = SentenceStart(text, {1, 1});
  return first < text.cursor ? std::optional(first) : std::nullopt;
}

bool IsPageMarker(std::string_view line) {
  if (base::Contains(line, kPageMarker) || line.starts_with("!!")) return true;
  line = base::TrimLeft(line);
  return line.starts_with('-') && base::TrimLeft(line.substr(1), " 0123456789").starts_with('-');
}

bool PageMove(LineStore& text, Viewport view, PagingMode mode, Direction direction) {
  // Above the first line there is nothing to look for, so nothing is missed either.
  const bool at_top = direction == Direction::kUp && text.cursor.line == 1;
  switch (mode) {
    case PagingMode::kScreen: return PageByScreen(text, view, direction);
    case PagingMode::kMarkers: return at_top || PageByMarkers(text, direction);
    case PagingMode::kFrames: return PageByFrames(text, view, direction);
    case PagingMode::kParagraphs: return at_top || PageByParagraphs(text, direction);
  }
  return false;
}

void MoveToEnd(LineStore& text, Viewport view, Direction direction) {
  text.cursor = {direction == Direction::kUp ? 1 : text.Count(), 1};
  view.top_line = std::max(text.cursor.line - view.height + 1, 1);
  if (direction == Direction::kDown && text.kind == StoreKind::kText) {
    text.cursor.column = Length(text.CursorText()) + 1;
  }
}

Relative MoveInOutline(LineStore& outline, Direction direction, const Boundary& boundary) {
  Place& cursor = outline.cursor;
  const int level = Level(outline, cursor.line);
  const int step = static_cast<int>(direction);
  const bool enters = direction == Direction::kDown && level < cursor.column;
  for (int line = cursor.line + step; Has(outline, line); line += step) {
    if (boundary(std::min(line, line - step))) break;
    const bool deeper = Level(outline, line) > level;
    if (deeper && !enters) continue;
    cursor.line = line;
    if (deeper) return Relative::kChild;
    return Level(outline, line) == level ? Relative::kSibling : Relative::kShallower;
  }
  return Relative::kNone;
}

bool HasChildren(const LineStore& outline, int line) {
  return line < outline.Count() && Level(outline, line + 1) > Level(outline, line);
}

bool MoveToParent(LineStore& outline, const Boundary& boundary) {
  const int level = Level(outline, outline.cursor.line);
  for (int line = outline.cursor.line - 1; line >= 1 && !boundary(line); --line) {
    if (Level(outline, line) >= level) continue;
    outline.cursor.line = line;
    return true;
  }
  return false;
}

}  // namespace editor
