/*
 * Shows one help page in a frame and lets the user walk it, with the current line at the top.
 * ShowHelpTopic looks the page up in the file that Open has loaded, so Open has to come first. It
 * then loops: a ViewLine runs on the current line, Handle turns the event that ended it into the
 * index of the next line, and the page is redrawn from there.
 */
#include "viewer/ui/help_viewer.h"

#include "viewer/stored/file_access.h"
#include "viewer/stored/home_files.h"
#include "viewer/text/strings.h"
#include "viewer/ui/view_line.h"

namespace viewer {
namespace {

// Leaves 70 columns and 18 rows inside.
constexpr Rect kFrame{5, 3, 76, 22};
constexpr Position kFirstLine{kFrame.x1 + 1, kFrame.y1 + 1};

}  // namespace

void HelpViewer::Open(platform::Files& files) {
  const std::string path = HomeFile("RQ.HLP");
  file_ = OpenHelpFile(files, path);
  // Kept so that ShowHelpTopic can tell a file that cannot be read from a topic that is just not
  // there.
  unreadable_ = IsUnreadable(ReadingError(files, path));
}

void HelpViewer::ShowHelpTopic(HelpTopic topic) {
  const std::optional<HelpPage> page = file_.Topic(static_cast<int>(topic));
  if (!page && unreadable_) return ui_.SayNoAccess();
  // A topic missing for any other reason is passed over in silence.
  if (!page) return;
  const ScreenCopy behind = ui_.display.Copy();
  ui_.display.DrawBox(kFrame);
  DrawLines(*page, 0);
  if (!IsBlank(page->title)) {
    ui_.display.WriteTitle(kFrame, ' ' + page->title + ' ', ui_.display.Colours().Title);
    ui_.voice.Say(page->title);
  }
  const EndingKeys ending = {Key::kUp, Key::kDown,       kCtrlEnter,     Key::kF6,
                             Key::kF1, Ctrl(Key::kHome), Ctrl(Key::kEnd)};
  ViewLine view(ui_, kFirstLine, kFrame.InnerWidth());
  // The line is used as an index at once, so a page must have at least one. Esc and the right
  // button leave before Handle sees them.
  for (std::size_t line = 0;; DrawLines(*page, line)) {
    const KeyEvent event = view.Run(page->lines[line], ending);
    if (event.key == Key::kEsc || event.clicked == platform::kRightButton) break;
    line = Handle(event, *page, line);
  }
  ui_.display.PutBack(behind);
  ui_.voice.Say("Вы+ход."_cp);
}

std::size_t HelpViewer::Handle(const KeyEvent& event, const HelpPage& page, std::size_t line) {
  const std::size_t last = page.lines.size() - 1;
  // Signals the edge and gives back the line to show, so that a key can do both in one return.
  const auto edge = [&](std::size_t at) {
    ui_.SignalEdge();
    return at;
  };
  if (event.clicked == platform::kLeftButton) {
    const bool twice = ui_.input.AwaitSecondClick(event.clicked);
    // A second click, or a button still held down, reads on to the end. A single click says the
    // line and falls through to the last return, which keeps the position.
    if (twice || (ui_.input.HeldButtons() & platform::kLeftButton)) return ReadToEnd(page, line);
    ui_.voice.Say(page.lines[line]);
  }
  if (event.key == Key::kF6 || event.Is(kCtrlEnter, Held::kCtrl)) return ReadToEnd(page, line);
  if (event.key == Key::kDown) return line < last ? line + 1 : edge(last);
  if (event.key == Key::kUp) return line > 0 ? line - 1 : edge(0);
  // These two jumps give the signal even when the line changes.
  if (event.key == Ctrl(Key::kHome)) return edge(0);
  if (event.key == Ctrl(Key::kEnd)) return edge(last);
  if (event.key == Key::kF1) {
    ui_.voice.Say(
        "f6 и ко+нтрл-э+нтер - чте+ние по+мощи, f5 и а+льт-пробе+л - чте+ние строки+."_cp);
    ui_.voice.Say("эске+йп - выход."_cp);
  }
  return line;
}

std::size_t HelpViewer::ReadToEnd(const HelpPage& page, std::size_t line) {
  for (; line < page.lines.size(); ++line) {
    DrawLines(page, line);
    // A blank line becomes a short pause.
    if (IsBlank(page.lines[line])) {
      ui_.voice.Pause(50ms);
    } else {
      ui_.voice.Say(page.lines[line]);
    }
    // Keys are looked for once per line. One that is found stops the reading, and the line just
    // handled stays current.
    if (ui_.input.TakeKey()) {
      ui_.sounds.Tone(800, 100ms);
      return line;
    }
  }
  // The loop has run one past the end: on a page of 5 lines it stops at 5, and 4 is returned.
  return line - 1;
}

void HelpViewer::DrawLines(const HelpPage& page, std::size_t first) {
  for (int row = 0; row < kFrame.InnerHeight(); ++row) {
    const std::size_t line = first + row;
    // Rows past the end of the page are written as empty fields, which clears what an earlier draw
    // has left there.
    ui_.display.WriteField({kFirstLine.column, kFirstLine.row + row},
                           line < page.lines.size() ? page.lines[line] : "", kFrame.InnerWidth(),
                           ui_.display.Colours().Text);
  }
}

}  // namespace viewer
