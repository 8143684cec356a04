/*
 * Builds the question from the command line, prints it with the exit codes of its answers, and
 * then speaks it and waits for a key. Run does this in order for both programs, which differ only
 * in the Variant passed to it. Dialog holds the loop: an answer leaves it with an exit code, while
 * the two kinds of help return to it.
 */
#include "batchtools/dulmar/dulmar.h"

#include <chrono>

#include "base/code_page.h"
#include "batchtools/dulmar/question.h"
#include "speech/engine.h"
#include "speech/input.h"

namespace dulmar {
namespace {

using namespace std::chrono_literals;
using platform::Key;

// The same number as "no" in Dulmar and "yes" in Dulmar0.
constexpr int kNothingAsked = 0;
// The printed help names this code as a fixed "2", so the two must change together.
constexpr int kStopTheBatch = 2;

// All in which the two programs differ.
struct Variant {
  int yes;
  int no;
  std::string_view key_names_intro;
};

constexpr Variant kDulmar{1, 0, "Назва+ния кла+виш, для выхода нажмите пробел! "_cp};
constexpr Variant kDulmar0{0, 1, "Назва+ния клавиш, для выхода нажмите пробел! "_cp};

constexpr speech::InputOptions kPlainInput{.motion = speech::kArrowMotion.plain,
                                           .shift_codes = false};
constexpr platform::Tone kEndOfHelp{.hertz = 2000, .duration = 200ms};

// The codes of yes and no come from the variant, so the screen agrees with what Ask will return.
void ShowQuestion(platform::Process& console, std::string_view question, const Variant& variant) {
  const auto code = [](int number) { return ' ' + std::to_string(number) + " )"; };
  console.PrintLine(question);
  console.PrintLine("                    Ввод - подтверждение  ( код"_cp + code(variant.yes));
  console.PrintLine("                    Искэйп - отрицание,   ( код"_cp + code(variant.no));
  console.PrintLine("        Alt-X - завершение командного файла ( код 2 )"_cp);
  console.PrintLine("        Shift_F1 - озвученная подсказка по клавишам      "_cp);
  console.PrintLine("        F1 или ТАБУЛЯЦИЯ - повторение вопроса и общая подсказка "_cp);
}

// The engine is built from the devices and the input from the engine, so the members must stay
// declared in that order. The question is only a view, and its text must outlive the dialog.
class Dialog {
 public:
  Dialog(const platform::Services& services, std::string_view question, const Variant& variant)
      : keyboard_(services.keyboard),
        sound_(services.sound),
        clock_(services.clock),
        engine_(services.speech, keyboard_, sound_, clock_),
        input_(engine_, keyboard_, services.mouse, kPlainInput),
        question_(question),
        variant_(variant) {}

  // Gives the exit code.
  int Ask() {
    engine_.SayMessage(question_);
    // A key pressed before the question was heard is no answer to it.
    keyboard_.FlushKeys();
    for (;;) {
      const Key key = input_.WaitForKey();
      // Enter and Esc are tested before the key is named, so only the answer is heard; Alt+X is
      // named first and then confirmed.
      if (key == Key::kEnter) return Answer("Да!"_cp, variant_.yes);
      if (key == Key::kEsc) return Answer("Нет!"_cp, variant_.no);
      engine_.SayCharName(key);
      if (key == platform::Alt('X')) return Answer("Коне+ц рабо+ты!"_cp, kStopTheBatch);
      if (key == Key::kTab || key == Key::kF1) SayHelp();
      if (key == Shift(Key::kF1)) KeyNamesHelp();
    }
  }

 private:
  int Answer(std::string_view words, int exit_code) {
    engine_.SayMessage(words);
    return exit_code;
  }

  void SayHelp() {
    const std::pair<std::string_view, platform::Duration> help[] = {
        {"Вопро+с "_cp, 250ms},
        {question_, 200ms},
        {"Мо+жете нажа+ть"_cp, 200ms},
        {"Ввод "_cp, 200ms},
        {"е+сли согла+сны "_cp, 300ms},
        {"Иске+йп "_cp, 200ms},
        {"для отка+за "_cp, 300ms},
        {"Альт-И+кс "_cp, 200ms},
        {"для заверше+ния всего+ проце+сса "_cp, 300ms},
    };
    // Each phrase is followed by its pause, and a waiting key ends the help after the current one.
    // The key is only looked for, not taken, so Ask receives it next: Enter during the help
    // answers the question at once.
    for (const auto& [words, pause] : help) {
      engine_.SayMessage(words);
      clock_.Sleep(pause);
      if (keyboard_.KeyWaiting()) break;
    }
    sound_.Play(kEndOfHelp);
  }

  // Names every key, until Space.
  void KeyNamesHelp() {
    engine_.SayMessage(variant_.key_names_intro);
    clock_.Sleep(200ms);
    // Starting from kNone lets the loop run at least once. Enter, Esc and Alt+X are merely named
    // here, and Space is named as well before it ends the practice.
    for (Key key = Key::kNone; key != Key::kSpace;) {
      key = input_.WaitForKey();
      engine_.SayCharName(key);
    }
    engine_.SayMessage("Коне+ц подска+зки!"_cp);
    // Keys pressed during the closing words must not count as answers when Ask goes on.
    keyboard_.FlushKeys();
  }

  platform::Keyboard& keyboard_;
  platform::Sound& sound_;
  platform::Clock& clock_;
  speech::Engine engine_;
  speech::Input input_;
  std::string_view question_;
  const Variant& variant_;
};

int Run(const platform::Services& services, const Variant& variant) {
  // Owns the text that the dialog views, and lives until Ask has returned.
  const auto question = QuestionOf(services.process.Arguments(), services.files);
  if (!question) return kNothingAsked;
  ShowQuestion(services.process, *question, variant);
  return Dialog(services, *question, variant).Ask();
}

}  // namespace

int Main(const platform::Services& services) { return Run(services, kDulmar); }
int Main0(const platform::Services& services) { return Run(services, kDulmar0); }

}  // namespace dulmar
