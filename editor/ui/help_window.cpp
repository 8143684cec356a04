/*
 * Shows text that is only viewed, with the list keys and a search inside it. ShowTextWindow puts a
 * title and a text into a pane, and ViewText handles keys until Esc. F7 asks for a context and
 * Space finds its next occurrence. WaitForKey supplies the keys and recites a reminder after a
 * long silence.
 */
#include "editor/ui/help_window.h"

#include <utility>

#include "base/code_page.h"
#include "editor/text/search.h"
#include "editor/ui/cursor_keys.h"

namespace editor {
namespace {

// After so long without a key the user is reminded of the keys, in verse.
constexpr Duration kHintDelay = 7360s;
constexpr std::string_view kHintOnReading[] = {
    "Нажмешь Альт Эф 5 - начнет говорить."_cp, "А когда на пробел - будет ждать."_cp,
    "Стрелки вверх и вниз - строку сменить."_cp, "Вправо и влево - по буквам читать."_cp};
constexpr std::string_view kHintOnLeaving[] = {"Использовать прочие клавиши можешь. "_cp,
                                               "Нажми на Искэйп, если выйти захочешь."_cp};

}  // namespace

Answer AskContext(Console& console, std::string& history) {
  return InputLine(console, {" Какой контекст? "_cp, " Введите контекст, сейчас"_cp, "       "}, {},
                   history);
}

void HelpWindow::ShowTextWindow(std::string_view title, LineStore text) {
  Pane pane{.text = std::move(text), .frame = frame, .WholeLineSpeech = true};
  pane.frame.Title = title;
  console_.speech.SelectVoice(0);
  ViewText(pane);
  console_.speech.SelectVoice(console_.speech.voice);
}

void HelpWindow::ViewText(Pane& pane) {
  const OpenPane open(console_.display, pane);
  std::string context;
  for (Key key = WaitForKey(); key != Key::kEsc; key = WaitForKey()) {
    if (key == Key::kF7) {
      std::string history;
      const Answer answer = AskContext(console_, history);
      console_.display.RedrawWindow(pane);
      if (!answer.Entered()) continue;
      context = answer.text;
      // Turning the key into Space starts the search at once in the branch below. If an empty
      // context was entered, the old one is gone and the key goes to ListKeys as a plain Space.
      key = Key::kSpace;
    }
    if (key == Key::kSpace && !context.empty()) {
      FindNext(pane, context);
    } else {
      CursorKeys(console_, pane).ListKeys(key == Key::kEnter ? Key::kTab : key);
    }
  }
}

Key HelpWindow::WaitForKey() {
  while (true) {
    if (const auto key = console_.input.WaitFor(kHintDelay)) return *key;
    const auto no_blanks = console_.speech.WithoutBlanks();
    for (const std::string_view line : kHintOnReading) console_.speech.SayMessage(line);
    console_.speech.Pause(500ms);
    for (const std::string_view line : kHintOnLeaving) console_.speech.SayMessage(line);
    // Keys pressed during the verses are dropped rather than acted on, and the wait starts afresh.
    console_.input.DropWaitingKeys();
  }
}

void HelpWindow::FindNext(Pane& pane, std::string_view context) {
  Place from = pane.text.cursor;
  // Stepping back one column lets a match right at the cursor count. After a hit there is no such
  // step, or the same match would be found again.
  if (!pane.SearchHit) --from.column;
  const auto match = SearchForward(pane.text, context, SearchMode::kIgnoreBlanks, from);
  if (!match) return console_.speech.SayMessage("Контекст не найден"_cp);
  pane.SearchHit = true;
  pane.text.cursor = *match;
  console_.display.RedrawWindow(pane);
  console_.speech.SayMessage(pane.text.CursorText());
  pane.text.SetMark(match->line, {});
}

}  // namespace editor
