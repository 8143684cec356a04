/*
 * Lets the pupil press keys freely and names each one that belongs to the exercise, with no score
 * and no clock. Run reads keys until Esc; F6 switches call words on and off, and any other key is
 * checked by RemarkOn before it may be named. A remark takes the place of the name, so a key in
 * the wrong layout or case is never named.
 */
#include "tutor/engine/trainer/key_practice.h"

#include <algorithm>

#include "base/scoped_value.h"
#include "tutor/engine/speech/names.h"
#include "tutor/engine/text/characters.h"
#include "tutor/engine/trainer/key_description.h"
#include "tutor/engine/trainer/key_spec.h"

namespace tutor {
namespace {

constexpr Phrase kPrompt{
    "[Нажимай/те] клавиши.|Когда надоест, [нажми/те] <ESC>. "_cp,
    "[Натискуй/те] на клавіши.|Коли [закінчи/те.шь] вправи, [натисн/іть.и] <ESC>. "_cp};
constexpr Phrase kSwitchToRussian{" |[Переведи/те] клавиатуру в русский режим.| "_cp,
                                  "[Перевед/іть.и] клавіатуру в російський режим!"_cp};
constexpr Phrase kSwitchToEnglish{" |[Переведи/те] клавиатуру в английский режим.| "_cp,
                                  "[Перевед/іть.и] клавіатуру в англійський режим!"_cp};
constexpr Phrase kCapsLockRemark{
    " |{и} [вв/ели.ёл,ела] заглавную букву. Возможно, что нечаянно была нажата| "
    "|клавиша <CAPS LOCK>. [Попробуй/те] её нажать ещё раз.| "_cp,
    " |{и} [вв/ели.ів,ела] велику літеру. Можливо, що випадково була натиснута| "
    "|клавіша <CAPS LOCK>. [Спробуй/те] її натиснути ще раз.| "_cp};

// The label in the middle above the finger.
std::string CardFor(const std::string& label, const std::string& finger) {
  // With "левым мизинцем" of 14 characters and "<ф>" of 3, the label is moved right by (14 - 3) /
  // 2 = 5 spaces. The comparison also keeps the unsigned subtraction from wrapping round when the
  // finger is shorter or empty.
  const std::string line = finger.size() > label.size()
                               ? std::string((finger.size() - label.size()) / 2, ' ') + label
                               : "    " + label + "    ";
  return " |" + line + "| " + (finger.empty() ? "" : '|' + finger);
}

}  // namespace

void KeyPractice::Run(std::string_view spec) {
  // Holds until Run returns, when the former value comes back.
  const base::ScopedValue every_key_is_practised(presenter_.LectureKeysActive, false);
  const std::vector<Key> keys = ParseKeySpec(spec, settings_.CapitalsMode);
  const PanelLines prompt = presenter_.LinesOf(console_.voice.Pick(kPrompt));
  call_words_ = false;
  console_.voice.SetAltVoice(false);
  ShowText(console_.screen, prompt);
  console_.voice.SayLessonLine(prompt[0] + prompt[1]);
  // Esc ends the loop before any other test, so it cannot be practised itself. A key outside the
  // exercise only has the prompt drawn again.
  for (Key key; (key = console_.keys.ReadKeyCode()) != Key::kEsc;) {
    if (key == Key::kF6) {
      ToggleCallWords();
    } else if (const Phrase* remark = RemarkOn(CharacterOf(key))) {
      presenter_.Present(*remark);
    } else if (std::ranges::count(keys, key) > 0) {
      Name(key);
    }
    ShowText(console_.screen, prompt);
  }
  HidePanel(console_.screen);
}

const Phrase* KeyPractice::RemarkOn(char character) const {
  // The layout is tested before the case: a Latin capital where Latin is not allowed gets the
  // remark on the layout, not the one on Caps Lock.
  if (!settings_.LatinAllowed && NeedsEnglishLayout(character)) return &kSwitchToRussian;
  if (!settings_.RussianLayoutExpected && IsCyrillicChar(character)) return &kSwitchToEnglish;
  if (!settings_.CapitalsMode && IsCapitalLetter(character)) return &kCapsLockRemark;
  return nullptr;
}

void KeyPractice::ToggleCallWords() {
  Voice& voice = console_.voice;
  call_words_ = !call_words_;
  if (call_words_) return voice.SayPlain("Называю слова."_cp);
  voice.SayLessonLine(voice.Pick({"Называю только буквы"_cp, "Називаю лише літери."_cp}));
}

void KeyPractice::Name(Key key) {
  Voice& voice = console_.voice;
  const char character = CharacterOf(key);
  if (call_words_) {
    const std::string word = PhoneticWordFor(character, voice.CurrentProfile());
    // Only letters and @ have their word spoken; the card is presented for every key, with or
    // without call words.
    if (base::IsCyrillicLetter(character)) voice.SayLessonLine(word);
    if (base::IsLatinLetter(character) || character == '@') voice.SayPlain(word);
  }
  const KeyDescription description =
      DescribeKey(key, settings_.RussianLayoutExpected, voice.CurrentProfile());
  presenter_.PresentText(
      CardFor(description.Label, settings_.FingerHints ? description.FingerText : ""));
}

}  // namespace tutor
