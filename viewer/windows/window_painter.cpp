/*
 * Paints a document window in layers on a character screen. DrawScreen clears everything and
 * starts from the current slot, while DrawWindow and DrawMovingWindow paint one given window;
 * these two share Draw and differ only in frame style and colour. The field header marks and the
 * status line are written onto the border, so the frame has to be drawn before them.
 */
#include "viewer/windows/window_painter.h"

#include "base/text.h"
#include "viewer/text/numbers.h"

namespace viewer {
namespace {

constexpr Attribute kMovingFrameColour = 0x17;
constexpr std::string_view kFieldFollowsMark = "\x1E";
constexpr std::string_view kFieldPrecedesMark = "\x1F";
constexpr std::string_view kValueGoesOnMark = "\x18";

// In a table the row below the top border holds the field header, so with y1 = 1 the text starts
// at row 3 instead of 2.
int FirstTextRow(const DocWindow& window) { return window.rect.y1 + (window.Table() ? 2 : 1); }

char Flag(bool on) { return on ? '|' : '-'; }

}  // namespace

void WindowPainter::DrawScreen() {
  const DocWindow* window = slots_.Current();
  const Rect rect = window ? window->rect : kFullWindow;
  const Attribute colour = display_.Colours().Message;
  display_.ShowCursorIfWanted();
  display_.ClearArea(kWholeScreen);
  if (window) {
    DrawWindow(*window);
    const std::string flags = {Flag(settings_.Latin2Russ), Flag(settings_.Symbols),
                               Flag(settings_.NoStop)};
    display_.WriteAt({rect.x1 + 12, rect.y1}, flags, colour);
  } else {
    display_.DrawFrame(rect);
  }
  // Shown even when the slot is empty, on the border of the bare frame; slot 3 gives {3} at x1 + 2
  // to x1 + 4.
  display_.WriteAt({rect.x1 + 2, rect.y1}, '{' + std::to_string(slots_.CurrentNumber()) + '}',
                   colour);
  display_.MoveCursor({rect.x1, window ? FirstTextRow(*window) : rect.y1 + 1});
}

void WindowPainter::DrawWindow(const DocWindow& window) {
  Draw(window, display_.Colours().Frame, kDoubleFrame);
}

void WindowPainter::DrawMovingWindow(const DocWindow& window) {
  Draw(window, kMovingFrameColour, kSingleFrame);
}

void WindowPainter::Draw(const DocWindow& window, Attribute frame_colour, const FrameChars& frame) {
  display_.WriteField(
      {1, 1}, "   Файл    Чтение    Блок    Закладки    Поиск    Окна    Настройки    Помощь"_cp,
      platform::kScreenColumns, display_.Colours().MenuNoactItem);
  display_.DrawFrame(window.rect, frame_colour, frame);
  if (const DbfTable* table = window.Table()) DrawFieldHeader(window, *table, frame_colour);
  DrawLines(window, FirstTextRow(window));
  DrawStatusLine(window);
  display_.ShowClock();
}

void WindowPainter::DrawLines(const DocWindow& window, int first_row) {
  const Rect& rect = window.rect;
  const ColourTable& colours = display_.Colours();
  for (int row = first_row; row < rect.y2; ++row) {
    const LineNumber line = window.CurrentLine + (row - first_row);
    // Both ends belong to the block, and a begin beyond the end marks nothing. Tables show no
    // block.
    const bool marked = !window.Table() && line >= window.BlockBegin && line <= window.BlockEnd;
    display_.WriteField({rect.x1 + 1, row}, FromColumn(window.GetLine(line), window.Column),
                        rect.InnerWidth(), marked ? colours.Mark : colours.Text);
  }
}

void WindowPainter::DrawFieldHeader(const DocWindow& window, const DbfTable& table,
                                    Attribute frame_colour) {
  const auto [x1, y1, x2, y2] = window.rect;
  const DbfField field = table.Field();
  const Attribute colour = display_.Colours().Title;
  const int row = y1 + 1;
  display_.ClearArea({x1 + 1, row, x2 - 1, row});
  display_.WriteAt({x1 + 5, row}, "Имя: "_cp + field.name, colour);
  display_.WriteAt({x1 + 22, row}, "Тип: "_cp + field.TypeName(), colour);
  display_.WriteAt({x1 + 42, row}, "Длина: "_cp + std::to_string(field.width), colour);
  if (table.FieldNumber() < table.FieldCount()) {
    display_.WriteAt({x2, row}, kFieldFollowsMark, frame_colour);
  }
  if (table.FieldNumber() > 1) display_.WriteAt({x1, row}, kFieldPrecedesMark, frame_colour);
  // Columns count from 1, so this is what remains of the value from the left edge on. A field 100
  // wide in an inner width of 78 has the mark at column 22 (79 left) but not at 23 (78 left).
  if (field.width - window.Column + 1 > window.rect.InnerWidth()) {
    display_.WriteAt({x2, row + 1}, kValueGoesOnMark, frame_colour);
  }
}

void WindowPainter::DrawStatusLine(const DocWindow& window) {
  const int width = window.rect.x2 - window.rect.x1;
  const auto write = [&](int indent, const std::string& text) {
    display_.WriteAt({window.rect.x1 + indent, window.rect.y2}, text, display_.Colours().Message);
  };
  if (settings_.Coords) {
    write(4, ' ' + std::to_string(window.CurrentLine) + ':' + std::to_string(window.Column) + ' ');
  }
  // Each further item asks for a wider window, so a narrow one loses them from the right. The
  // percentage, padded to four digits, fills indents 17 to 21; at the least width that passes, 24,
  // the right corner stays clear.
  if (settings_.PerCent && width > 23) {
    write(17,
          base::PadLeft(std::to_string(Percent(window.CurrentLine, window.LineCount())), 4) + '%');
  }
  if (settings_.FreeMemory && width > 47) {
    write(25, ' ' + FormatNumber(memory_.FreeSpace()) + " свободно "_cp);
  }
  if (settings_.ShowCode && width > 59) write(50, CodePageLabel());
}

std::string WindowPainter::CodePageLabel() const {
  switch (settings_.Code) {
    case CodePage::kNormal: return " Обычная "_cp;
    case CodePage::kWindows: return " WINDOWS ";
    case CodePage::kKoi8: return " KOI 8-R ";
    // This label needs the table's name from the settings, so it is put together after the switch.
    case CodePage::kUser: break;
  }
  return " Польз. "_cp + UserTableName(settings_) + ' ';
}

}  // namespace viewer
