/*
 * Plays a pupil who reads the machine's screen and speech and answers with keystrokes. After hands
 * out queued steps one at a time and, whenever the queue is empty, calls Decide, which refills it
 * from what the screen shows through Press, Enter and Type. If Decide finds nothing to answer, the
 * source ends and with it the run. The pupil also keeps its own idea of the keyboard layout, which
 * must match the machine's, so layout switches have to go through Type.
 */
#include "tutor/programs/tests/scripted_pupil.h"

#include <map>
#include <stdexcept>

#include "base/code_page.h"
#include "base/letters.h"
#include "base/text.h"

namespace tutor {
namespace {

using base::Contains;
using platform::Layout;

// Maps the key names shown on screen, Russian and Ukrainian, to step names. The double spaces are
// part of the names and must match exactly.
const std::map<std::string, std::string> kKeysByLabel = {{"ПРОБЕЛ", "Space"},
                                                         {"ПРОБІЛ", "Space"},
                                                         {"BACK  SPACE", "Backspace"},
                                                         {"TAB", "Tab"},
                                                         {"ENTER", "Enter"},
                                                         {"INS", "Ins"},
                                                         {"DEL", "Del"},
                                                         {"HOME", "Home"},
                                                         {"END", "End"},
                                                         {"PAGE  UP", "PgUp"},
                                                         {"PAGE  DOWN", "PgDn"},
                                                         {"СТРЕЛКА ВВЕРХ", "Up"},
                                                         {"СТРЕЛКА ВНИЗ", "Down"},
                                                         {"СТРЕЛКА ВЛЕВО", "Left"},
                                                         {"СТРЕЛКА ВПРАВО", "Right"},
                                                         {"СТРІЛКА ВГОРУ", "Up"},
                                                         {"СТРІЛКА ВНИЗ", "Down"},
                                                         {"СТРІЛКА ВЛІВО", "Left"},
                                                         {"СТРІЛКА ВПРАВО", "Right"}};

std::string WithoutEnds(std::string_view utf8) {
  // Converts to one byte per character before cutting; cutting UTF-8 could split the first or last
  // character. The row must not be blank, as substr(1) throws on an empty string.
  const std::string text = base::FromUtf8(base::Trim(utf8));
  return text.substr(1, text.size() - 2);
}

}  // namespace

platform::testing::StepSource ScriptedPupil::After(const platform::testing::Steps& first) {
  steps_.assign(first.begin(), first.end());
  // The lambda keeps a pointer to the pupil, who must outlive the run. Deciding only on an empty
  // queue means that the screen is read when the program is waiting again.
  return [this]() -> std::optional<std::string> {
    if (steps_.empty()) Decide();
    if (steps_.empty()) return std::nullopt;
    std::string step = steps_.front();
    steps_.pop_front();
    return step;
  };
}

void ScriptedPupil::Decide() {
  // Stops a pupil who keeps giving the same answer to the same screen, which would otherwise never
  // end.
  if (machine_.Transcript().size() > 20'000) throw std::runtime_error("the pupil is stuck");
  const std::string screen = machine_.ScreenText();
  // The order matters: a question is recognised first, since later tests look for more general
  // signs. A screen that fits no branch, such as the menu, leaves the queue empty.
  if (Contains(screen, "<ENTER> - <Да>")) {
    steps_ = {Agrees(screen) ? "key Enter" : "key Esc"};
  } else if (Contains(screen, "называю.") || Contains(screen, "називаю.")) {
    Press(WithoutEnds(machine_.Row(4)));
  } else if (Contains(screen, "<ESC>.")) {
    steps_ = {"key 1", "key Esc"};  // Free practice.
  } else if (Contains(screen, "··")) {
    Enter(screen);
  } else if (base::Trim(screen, " \n").empty()) {
    const std::vector<std::string> heard = machine_.Heard();  // A lecture has asked for a key.
    // Looks at the last utterance but one for the name of Escape, so at least two must have been
    // heard.
    steps_ = {Contains(heard.rbegin()[1], "эСКЕЙП") ? "key Esc" : "key Enter"};
  }
}

// Repeating is always declined, or a dictation would never end; going on and taking dictations are
// up to the test. Other questions get yes, except "Есть рядом".
bool ScriptedPupil::Agrees(const std::string& question) const {
  if (Contains(question, "Повтори")) return false;
  if (Contains(question, "Продолжим")) return goes_on;
  // The beginning of the word is left out so that it matches with a capital or a small letter.
  if (Contains(question, "чать диктант") || Contains(question, "розпочати"))
    return takes_dictations;
  return !Contains(question, "Есть рядом");
}

void ScriptedPupil::Press(const std::string& label) {
  steps_.push_back("wait 600");
  // A label of one byte is a character to type; a longer one names a key and is used as it stands
  // if the table lacks it.
  if (label.size() == 1) return Type(label);
  const auto named = kKeysByLabel.find(base::ToUtf8(label));
  steps_.push_back("key " + (named == kKeysByLabel.end() ? label : named->second));
}

void ScriptedPupil::Enter(const std::string& screen) {
  const bool dictated = !Contains(screen, "<ENTER>");
  const std::string text = dictated ? WithoutEnds(machine_.Row(11)) : "1";  // Number and password.
  Type(text);
  steps_.push_back("wait 600");
  const bool sentence = Contains(text, ' ') || text.ends_with(';');
  // Numbers end with Enter unless the batch names zv1: "125" gets Enter under "zv0.exe 9" but
  // Space under "zv1.exe 13". The "1" given at registration gets its Enter this way too.
  const bool first_dictation =
      !Contains(machine_.Disk().Read("i_taps.bat"), "zv1") && base::IsDigit(text[0]);
  steps_.push_back(sentence || first_dictation ? "key Enter" : "key Space");
}

void ScriptedPupil::Type(std::string_view text) {
  for (const char character : text) {
    SwitchToLayoutWith(character);
    // Steps name a key by its US letter, so the character is first found in the current layout and
    // its place then read in the English one: "ф" becomes "key A" and "Ф" becomes "key Shift+A". A
    // character in none of the layouts makes value() throw.
    const platform::Stroke stroke = StrokeOf(character, layout_).value();
    const char us_key = TranslateKey(stroke.place, {}, Layout::kEnglish)->character;
    steps_.push_back(std::string(stroke.shifted ? "key Shift+" : "key ") +
                     (us_key == ' ' ? "Space" : std::string(1, base::UpperLetter(us_key))));
  }
}

// The way the lectures teach it.
void ScriptedPupil::SwitchToLayoutWith(char character) {
  // Digits and other signs that the current layout already has cause no switch.
  if (StrokeOf(character, layout_)) return;
  const bool english = StrokeOf(character, Layout::kEnglish).has_value();
  // The left pair toggles between English and the Cyrillic layout used last, so cyrillic_ must be
  // remembered while English is on.
  if (english || layout_ == Layout::kEnglish) {
    steps_.insert(steps_.end(), {"down LCtrl", "key LShift", "up LCtrl"});
    layout_ = english ? Layout::kEnglish : cyrillic_;
  }
  // The right pair toggles Russian and Ukrainian. Going from English to "ї" with Russian used last
  // takes both switches; from Russian only this one.
  if (StrokeOf(character, layout_)) return;
  steps_.insert(steps_.end(), {"down RCtrl", "key RShift", "up RCtrl"});
  layout_ = cyrillic_ = cyrillic_ == Layout::kRussian ? Layout::kUkrainian : Layout::kRussian;
}

}  // namespace tutor
