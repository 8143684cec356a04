/*
 * Shows a text in a framed window, reads it aloud if speech is on, and then obeys the list keys
 * until Esc. Both public calls go through Show, which opens the window for as long as it runs and
 * hands the view to HelpLoop. The window is kept between calls, so Show sets the title, the cursor
 * and the search state anew each time.
 */
#include "filemanager/dialogs/help_window.h"

#include "filemanager/dialogs/help_text.h"
#include "filemanager/lists/signals.h"

namespace filemanager {
namespace {

constexpr int kMenuHelpWidth = 60;
constexpr platform::Duration kIdleTimeBeforeHint = 6400s + 200ms;
constexpr auto kPauseInHint = 500ms;

}  // namespace

HelpWindow::HelpWindow(const Console& console)
    : console_(console),
      help_text_(MakeHelpText()),
      window_{{.CursorAttr = 0x19,
               .MarkAttr = 0x23,
               .WindowAttr = 0x38,
               .ShadowAttr = 0x02,
               .Frame = windows::kDoubleFrame,
               .Left = 2,
               .Top = 7,
               .Width = 70,
               .Height = 15}} {}

void HelpWindow::ShowHelp(int line) {
  Show(help_text_, line, "    ПОДСКАЗКА (Выход - \"Искейп\")"_cp);
}

void HelpWindow::ShowMenuHelp(LineBuffer text) {
  window_.Width = kMenuHelpWidth;
  Show(text, 1, " Подсказка (выход \"Искейп\")  "_cp);
}

void HelpWindow::Show(LineBuffer& text, int line, std::string_view title) {
  text.CursorLine = line;
  text.CursorColumn = 1;
  window_.Title = title;
  window_.search.SearchHit = false;
  const windows::ScopedWindow open(console_.windows, window_);
  ListView view(console_, text, window_);
  view.Show();
  if (console_.voice.Settings().SpeechOn) view.ReadFromCursor();
  HelpLoop(view);
}

// A wait that ends without a key brings the hint. The loop gives the full patience at the start
// and after a hint, not after a key.
void HelpWindow::HelpLoop(ListView& view) {
  platform::Duration patience = kIdleTimeBeforeHint;
  while (true) {
    const std::optional<Key> key = console_.keys.WaitForKey(view.CursorCell(), patience);
    if (key == Key::kEsc) return;
    if (key) {
      view.ListViewKeys(*key);
    } else {
      SayUsageHint();
      patience = kIdleTimeBeforeHint;
    }
  }
}

void HelpWindow::SayUsageHint() {
  speech::Engine& voice = console_.voice;
  voice.SayMessage("Нажмёте табуляцию - станет говорить."_cp);
  voice.SayMessage("Второй раз нажмёте - будет ждать."_cp);
  voice.SayMessage("Стрелки вверх и вниз - строку сменить."_cp);
  voice.SayMessage("Вправо и влево - по буквам читать."_cp);
  console_.keys.Pause(kPauseInHint);
  voice.SayMessage("Использовать прочие клавиши можешь. "_cp);
  voice.SayMessage("Нажми на Искэйп, если выйти захочешь."_cp);
  // Keys pressed during the hint are dropped, so an Esc meant to silence it does not also close
  // the window.
  console_.keys.FlushKeys();
}

}  // namespace filemanager
