/*
 * Draws boxes over the middle of the screen and runs a key loop in each until Enter or Esc.
 * ButtonBar and NoticeBox copy the screen first, paint with DrawBox and DrawButton, and put the
 * copy back before they return; YesNoBox and the ShowError overloads build on these two. ButtonBar
 * also hides the cursor at the start and leaves it shown at the end.
 */
#include "viewer/ui/boxes.h"

#include <utility>

#include "base/text.h"

namespace viewer {
namespace {

constexpr int kMaxTextWidth = 78;
constexpr int kTopRow = 9;
constexpr int kTextRow = 11;
constexpr int kButtonRow = 14;
constexpr int kBottomRow = 16;
// What a button takes besides its caption: two arrows, the shadow and a gap.
constexpr int kButtonMargin = 6;
constexpr int kOkColumn = 36;
constexpr char kLeftArrow = 0x10;
constexpr char kRightArrow = 0x11;
constexpr Attribute kShadowInk = 0x09;

int WidthOf(std::string_view text) { return static_cast<int>(text.size()); }

Rect DrawBox(Display& display, std::string_view text, int least_width, Attribute background) {
  // A text longer than kMaxTextWidth is cut by WriteField below.
  const int width = std::min(std::max(WidthOf(text), least_width), kMaxTextWidth);
  const int left = (platform::kScreenColumns - width) / 2;
  // With this right edge InnerWidth() equals width, so the text field fills the box from side to
  // side.
  const Rect box{left, kTopRow, left + width + 1, kBottomRow};
  display.ClearArea(box, background);
  display.DrawFrame(box);
  display.WriteField({left + 1, kTextRow}, text, width, ColourTable::kBoxText);
  return box;
}

void DrawButton(Display& display, int column, std::string_view caption, bool current) {
  const std::string face =
      (current ? kLeftArrow : ' ') + std::string(caption) + (current ? kRightArrow : ' ');
  // The high four bits keep the background of the frame; only the ink is replaced.
  const Attribute shadow = (display.Colours().Frame & 0xF0) | kShadowInk;
  display.WriteAt({column, kButtonRow}, face,
                  current ? ColourTable::kCurrentButton : ColourTable::kOtherButton);
  display.WriteAt({column + WidthOf(face), kButtonRow}, "▄"_cp, shadow);
  display.WriteAt({column + 1, kButtonRow + 1}, std::string(face.size(), U'▀'_cp), shadow);
  if (current) display.MoveCursor({column + 1, kButtonRow});
}

void DrawButtonBar(Display& display, std::string_view question,
                   const std::vector<std::string_view>& captions, int current) {
  int row_width = 0;
  for (const std::string_view caption : captions) row_width += WidthOf(caption) + kButtonMargin;
  const Rect box = DrawBox(display, question, row_width, display.Colours().Text);
  // With 30 columns inside and a row of 25, the first button starts at x1 + (30 - 25 + 1) / 2 + 2
  // = x1 + 5.
  int column = box.x1 + (box.InnerWidth() - row_width + 1) / 2 + 2;
  for (int i = 0; i < std::ssize(captions); ++i) {
    DrawButton(display, column, captions[i], i == current);
    column += WidthOf(captions[i]) + kButtonMargin;
  }
}

}  // namespace

std::optional<int> ButtonBar(const Ui& ui, std::string_view question,
                             const std::vector<std::string_view>& captions,
                             const ButtonBarStart& start) {
  const ScreenCopy behind = ui.display.Copy();
  const int count = static_cast<int>(captions.size());
  ui.display.ShowCursor(false);
  // There must be at least one caption, since count is also the divisor when the arrows wrap
  // around.
  int current = std::min(start.button, count - 1);
  bool caption_first = start.speak_caption_first;
  Key key = Key::kNone;
  // The question is spoken on the first pass and the current caption on each later one, so even a
  // key that moves nothing repeats the button.
  for (std::string_view spoken = question; !IsEnterOrEsc(key); spoken = captions[current]) {
    DrawButtonBar(ui.display, question, captions, current);
    if (std::exchange(caption_first, false)) ui.voice.Say(captions[current]);
    ui.voice.Say(spoken);
    key = ui.input.ReadKey({.clicks = Clicks::kAsKeys}).key;
    if (key == Key::kRight) current = (current + 1) % count;
    // Adding count keeps the remainder from going negative: with two buttons, Left from 0 gives (0
    // + 2 - 1) % 2 = 1.
    if (key == Key::kLeft) current = (current + count - 1) % count;
    if (key == Ctrl('S')) ui.voice.Say(question);
  }
  ui.display.PutBack(behind);
  ui.display.ShowCursor(true);
  return key == Key::kEnter ? std::optional(current) : std::nullopt;
}

bool YesNoBox(const Ui& ui, std::string_view question) {
  // Esc gives an empty optional, which does not equal 0, so it counts as a no.
  const bool yes = ButtonBar(ui, question, {"  Да  "_cp, "  Нет  "_cp}) == 0;
  ui.voice.Say(yes ? "да+."_cp : "не+т."_cp);
  return yes;
}

void NoticeBox(const Ui& ui, std::string_view title, std::string_view explanation,
               std::string_view reason) {
  const ScreenCopy behind = ui.display.Copy();
  const Rect box = DrawBox(ui.display, title, 0, ui.display.Colours().Message);
  // Replaces the message background on this row with the text colour. It has to come before
  // DrawButton, or it would wipe the button out.
  ui.display.WriteField({box.x1 + 1, kButtonRow}, "", box.InnerWidth(), ColourTable::kBoxText);
  DrawButton(ui.display, kOkColumn, "  Ok  ", true);
  ui.voice.Say(title);
  if (!reason.empty()) ui.voice.Say(reason);
  // F1 says the explanation, Space repeats the title and other keys get the prompt; the box stays
  // open through all of them.
  for (Key key; !IsEnterOrEsc(key = ui.input.ReadKey().key);) {
    if (key == Key::kF1) {
      ui.voice.Say(std::string(base::Trim(explanation)) + '.');
      ui.voice.Say("нажми+те э+нтер и+ли эске+йп для+ продолже+ния."_cp);
    } else {
      ui.voice.Say(key == Key::kSpace ? title : "Нажми+те э+нтер."_cp);
    }
  }
  ui.display.PutBack(behind);
  ui.SayOkay();
}

void ShowError(const Ui& ui, Error error) {
  const ErrorMessage message = MessageOf(error);
  NoticeBox(ui, message.title, message.explanation);
}

void ShowError(const Ui& ui, Error error, base::DosError cause) {
  // For any other cause the error's own explanation stands.
  if (!IsUnreadable(cause)) return ShowError(ui, error);
  NoticeBox(ui, MessageOf(error).title, kNoAccessWords, kNoAccessWords);
}

void ShowError(const Ui& ui, Error error, std::string_view reason) {
  // An empty reason would leave F1 with nothing to explain, so the plain form is used.
  if (reason.empty()) return ShowError(ui, error);
  NoticeBox(ui, MessageOf(error).title, reason, reason);
}

}  // namespace viewer
