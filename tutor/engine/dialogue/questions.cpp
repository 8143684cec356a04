/*
 * Asks the pupil for a yes or no, or for a typed line, using Presenter to prepare the text.
 * AskConfirm repeats question and reminder until AwaitAnswer returns a value, while AskLine passes
 * keys to an input field until one of them ends the edit.
 */
#include "tutor/engine/dialogue/questions.h"

#include "base/text.h"

namespace tutor {
namespace {

constexpr int kPatienceSeconds = 5;
constexpr Phrase kYes{"да!"_cp, "так!"_cp, "да"_cp};
constexpr Phrase kNo{"нет!"_cp, "ни!"_cp, "нет"_cp};
constexpr base::Literal kAnswerKeys = "<ENTER> - <Да>, <ESC> - <Нет>. "_cp;
constexpr Phrase kReminder{" |[Отвечай/те] на вопрос.| |<ENTER> - <Да>, <ESC> - <Нет>. | "_cp,
                           " |[Відповідай/те] на питання.| |<ENTER> - <Так>, <ESC> - <Ні>. | "_cp,
                           "[Отвечай/те] на вопрос. <ENTER> - <Да>, <ESC> - <Нет>. "_cp};

}  // namespace

bool Questions::AskConfirm(std::string_view question) {
  const PanelLines spoken = presenter_.LinesOf(question);
  PanelLines shown = spoken;
  // Added to the copy only, so the key names are shown but not spoken with the question.
  shown.push_back(kAnswerKeys);
  console_.keys.FlushKeyboard();
  for (;;) {
    ShowText(console_.screen, shown);
    for (const std::string& line : spoken) {
      if (!base::Trim(line).empty()) console_.voice.SayLessonLine(line);
    }
    // This tests whether there was an answer at all; a "no" is a value too and ends the loop.
    if (const std::optional<bool> yes = AwaitAnswer()) {
      console_.voice.SayPlain(console_.voice.Pick(*yes ? kYes : kNo));
      HidePanel(console_.screen);
      return *yes;
    }
    presenter_.Present(kReminder);
  }
}

std::optional<bool> Questions::AwaitAnswer() {
  // A key that was pressed during an earlier text is no answer to this question.
  console_.keys.DropKeptBackKey();
  // Each key that is no answer starts the patience time again, so a reminder comes only after five
  // seconds without a key.
  while (console_.keys.AwaitKey(kPatienceSeconds)) {
    const Key key = console_.keys.ReadFreshKey();
    if (key == Key::kEnter || key == Key::kEsc) return key == Key::kEnter;
  }
  return std::nullopt;
}

std::optional<std::string> Questions::AskLine(std::string_view prompt, Secrecy secrecy) {
  console_.voice.SetUkrainianMode(false);
  PanelLines lines = presenter_.LinesOf(prompt);
  lines.push_back(Framed(""));
  const int field_line = static_cast<int>(lines.size());
  InputField field(console_, lines, field_line, secrecy);
  const auto ends_edit = [&](Key key) {
    return key == Key::kEnter || key == Key::kEsc || key == platform::Alt('X') ||
           (key == platform::Ctrl(Key::kEnter) && field.Panel().CurrentLine() == field_line);
  };

  field.Begin();
  Key key;
  // ReadKeyCode takes a kept-back key first, so what was pressed during an earlier text becomes
  // the first input.
  while (!ends_edit(key = console_.keys.ReadKeyCode())) {
    field.Panel().ChangeSpeechRate(key);
    field.HandleEditKey(key);
  }
  if (key == Key::kEnter) console_.voice.SayLessonLine("да"_cp);
  if (key == Key::kEsc) console_.voice.SayLessonLine("нет"_cp);
  HidePanel(console_.screen);
  if (key == Key::kEsc) return std::nullopt;
  // An empty line confirmed with Enter comes back as an empty string, distinct from the nullopt of
  // ESC.
  return std::string(base::TrimLeft(field.Typed()));
}

}  // namespace tutor
