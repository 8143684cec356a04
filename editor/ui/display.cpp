/*
 * Paints panes and keeps the screen cursor and the mouse pointer on the pane's text cursor.
 * RedrawWindow does the main work: it brings the cursor into range, scrolls, paints every row and
 * then places both cursors. OpenWindow gets there through the callback given to the window stack,
 * with opening_ naming the pane meanwhile. The pointer can only be toggled, so pointer_drawn_
 * records whether it is on the screen, and opening, closing and repainting begin by erasing it.
 */
#include "editor/ui/display.h"

#include <algorithm>
#include <utility>

#include "base/code_page.h"
#include "editor/text/markup.h"

namespace editor {
namespace {

using platform::Attribute;

constexpr std::uint8_t kPointerMask = 7;
constexpr std::string_view kInsertIndicator = "Вст"_cp;

// The first line or column to show, so that `wanted` is among the `size` shown.
int Scrolled(int first, int wanted, int size) {
  // With 10 shown from 1, wanting 15 gives 6, the least scroll that reaches it. Wanting 3 with 6
  // as the first gives 3. If `wanted` is in view already, `first` stays. `size` must be at least
  // 1, or the bounds cross.
  return std::clamp(first, wanted - size + 1, wanted);
}

void ScrollToCursor(Pane& pane) {
  Place& cursor = pane.text.cursor;
  cursor = {std::max(std::min(cursor.line, pane.text.Count()), 1), std::max(cursor.column, 1)};
  pane.HiddenMarkup = 0;
  if (pane.Markup) {
    const Markup markup(pane.text.CursorText());
    // The cursor must not rest on hidden markup. HiddenMarkup is what has to be subtracted from a
    // text column to get the column on the screen.
    cursor.column = markup.ShownColumnFrom(cursor.column, Direction::kDown);
    pane.HiddenMarkup = markup.HiddenBefore(cursor.column);
  }
  windows::ScreenWindow& frame = pane.frame;
  // ScrollColumn counts the columns hidden on the left, while Scrolled works with the first one
  // shown. At width 60 and no scroll, a cursor in column 70 gives 11 as the first, so 10 is
  // stored.
  frame.ScrollColumn =
      Scrolled(frame.ScrollColumn + 1, cursor.column - pane.HiddenMarkup, frame.Width) - 1;
  frame.TopLine = Scrolled(frame.TopLine, cursor.line, frame.Height);
}

Attribute MarkupColour(const Pane& pane, const Markup& markup, Place at) {
  for (const Mark& stretch : markup.ColouredStretches()) {
    if (!stretch.Holds(at.column)) continue;
    const Place cursor = pane.text.cursor;
    const bool holds_cursor = at.line == cursor.line && stretch.Holds(cursor.column);
    return holds_cursor ? pane.frame.CursorAttr : pane.frame.MarkAttr;
  }
  return pane.frame.WindowAttr;
}

}  // namespace

// The text is painted before the title is spoken, which may take a while.
Display::Display(platform::Screen& screen, platform::Keyboard& keyboard, speech::MouseKeys& mouse,
                 Speech& speech)
    : screen_(screen),
      speech_(speech),
      stack_(screen, keyboard,
             [this](std::string_view title) {
               // opening_ is set only while OpenWindow runs, so the stack has to make this call
               // before its own OpenWindow returns.
               RedrawWindow(*opening_);
               speech_.SayMessage(title);
             }),
      pointer_(screen, mouse) {
  pointer_.SetPointerMask(kPointerMask);
}

void Display::OpenWindow(Pane& pane, windows::TypeAhead type_ahead) {
  ErasePointer();
  const base::ScopedValue opening(opening_, &pane);
  stack_.OpenWindow(pane.frame, type_ahead);
}

void Display::CloseWindow(Pane& pane) {
  ErasePointer();
  stack_.RestoreWindowArea(pane.frame);
}

void Display::RedrawWindow(Pane& pane) {
  ScrollToCursor(pane);
  const windows::ScreenWindow& frame = pane.frame;
  // A closed pane still gets its cursor and scroll corrected. InputField fills its pane before
  // opening it and relies on nothing being painted then.
  if (!frame.IsOpen) return;
  ErasePointer();
  for (int row = 0; row < frame.Height; ++row) DrawLine(pane, frame.TopLine + row, frame.Top + row);

  const auto [line, column] = pane.text.cursor;
  const platform::Position cell = frame.CellOf(column - pane.HiddenMarkup, line);
  screen_.MoveCursor(cell);
  pointer_.MoveMouseCursor(cell);
  pointer_drawn_ = true;
}

// On the cursor's line a search find takes the place of the line's own mark. A list shows that
// whole line in the mark colour, and a form highlights just the marked field. When Markup is on,
// marks are ignored and the coloured stretches decide.
void Display::DrawLine(const Pane& pane, int line, int row) {
  const windows::ScreenWindow& frame = pane.frame;
  const std::string_view text = pane.text.LineText(line);
  const Markup markup(pane.Markup ? text : "");
  const bool has_cursor = line == pane.text.cursor.line;
  const bool highlighted = has_cursor && pane.text.kind == StoreKind::kList;
  const Mark mark = has_cursor && pane.found.IsSet() ? pane.found : pane.text.MarkOf(line);
  const bool is_active_field = has_cursor && pane.text.kind == StoreKind::kForm;
  const Attribute marked = highlighted || is_active_field ? frame.CursorAttr : frame.MarkAttr;
  const Attribute plain = highlighted ? frame.MarkAttr : frame.WindowAttr;

  for (int cell = 0; cell < frame.Width; ++cell) {
    const int column = markup.ColumnShownAt(frame.ScrollColumn + cell + 1);
    const Attribute attribute = pane.Markup          ? MarkupColour(pane, markup, {line, column})
                                : mark.Holds(column) ? marked
                                                     : plain;
    screen_.Put({frame.Left + cell, row}, {CharAt(text, column), attribute});
  }
}

void Display::SetFrameTitle(Pane& pane, std::string_view title) {
  windows::SetFrameTitle(screen_, pane.frame, title);
}

void Display::ShowInsertMode(const Pane& pane, bool insert) {
  const windows::ScreenWindow& frame = pane.frame;
  // The piece of border is exactly as long as the indicator, so that switching to overwriting
  // wipes it out.
  const std::string edge(kInsertIndicator.size(), frame.Frame.bottom);
  screen_.PutText({frame.Left + frame.Width - 4, frame.Top + frame.Height},
                  insert ? kInsertIndicator : edge, frame.WindowAttr);
  speech_.SendSpeech(insert ? "вста+вка"_cp : "заме+на"_cp);
}

void Display::ErasePointer() {
  // Toggling twice would draw the pointer again, so the flag is cleared together with the toggle
  // and a second call does nothing.
  if (std::exchange(pointer_drawn_, false)) pointer_.ToggleMouseCursor();
}

}  // namespace editor
