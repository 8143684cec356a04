/*
 * Puts a text on the panel, speaks it line by line and obeys the lecture keys in between.
 * PresentText prepares the lines and calls ReadOut again for as long as a key asks for a fresh
 * start. HandleKey answers a key with one of three outcomes: go on with the next line, start
 * again, or finish. Help and breaks are themselves presented through Present, so these calls nest,
 * and the text they interrupted is then read from its beginning.
 */
#include "tutor/engine/dialogue/presenter.h"

#include "base/text.h"
#include "tutor/engine/dialogue/leaving.h"
#include "tutor/engine/panels/text_panel.h"

namespace tutor {
namespace {

// A lower rate number means faster speech, so F7 subtracts this step and F8 adds it.
constexpr int kRateStep = 4;
constexpr Phrase kFaster{"быстрее."_cp, "швыдшэ."_cp, "быстрее"_cp};
constexpr Phrase kFastest{"самый быстрый."_cp, "найшвыдший."_cp, "самый быстрый"_cp};
constexpr Phrase kSlower{"медленее."_cp, "повільніше."_cp, "медленее"_cp};
constexpr Phrase kSlowest{"самый медленый."_cp, "найповільніший."_cp, "самый медленый"_cp};

constexpr Phrase kHelpPages[] = {
    {" |<ESC> - перейти к следующему кадру или прервать диктант.| "_cp,
     " |<ESC> - перейти до наступного кадру або перервати диктант.| "_cp},
    {" |Функциональные клавиши, действующие во время лекции:| |<F1> - получить эту справку;| "
     "|<F3> - объявить перерыв;| |<F7> - ускорить темп речи;| |<F8> - замедлить темп речи;| "
     "|<F10> - выйти в меню.| "_cp,
     " |Функціональні клавіши, що діють під час лекції:| |<F1> - отримати цю довідку;| "
     "|<F3> - оголосити перерву;| |<F7> - прискорити темп мовлення;| "
     "|<F8> - уповільнити темп мовлення;| |<F10> - вийти в меню.| "_cp},
    {" |Функциональные клавиши, действующие во время диктантов:| "
     "|<F1> - подсказать где находится и каким пальцем нажимается| |       нужная клавиша;| "
     "|<F3> - объявить перерыв;|"_cp,
     " |Функціональні клавіши, що діють під час диктантів:| "
     "|<F1> - підсказати де знаходиться та яким пальцем натискується| |       потрібна клавіша;| "
     "|<F3> - оголосити перерву;|"_cp},
    {" |<F4> - отключить или включить контроль за скоростью и | "
     "|       ритмичностью в словарном диктанте;| "
     "|<F5> - повторить продиктованную клавишу или слово.| "_cp,
     " |<F4> - вимкнути або увімкнути контроль за швидкістю та | "
     "|       ритмічністю в словниковому диктанті;| "
     "|<F5> - повторити продиктовану клавішу або слово.| "_cp},
    {" |<F6> - назвать одно или несколько слов, начинающихся|  |с нужных букв.| "_cp,
     " |<F6> - назвати одне або декілька слів, що починаються|  |з потрібних букв.| "_cp},
};

}  // namespace

std::string Presenter::Expand(std::string_view text) const {
  // The text is cut before the expansion and again after it, because choosing a form of address
  // and reading the markup can change its length.
  std::string expanded = ExpandAddressMarkup(text.substr(0, base::kMaxTextLength), address_,
                                             console_.voice.CurrentProfile());
  return expanded.substr(0, base::kMaxTextLength);
}

PanelLines Presenter::LinesOf(std::string_view text) {
  PanelLines lines = SplitTextLines(Expand(text), console_.voice.CurrentProfile());
  // Lines beyond the panel's limit are dropped, and the tutor says so aloud. Calling this can
  // therefore produce speech.
  if (std::ssize(lines) > kMaxPanelLines) {
    console_.voice.SayLessonLine("строки не помещаются"_cp);
    lines.resize(kMaxPanelLines);
  }
  return lines;
}

void Presenter::PresentText(std::string_view text) {
  const PanelLines lines =
      LinesOf(console_.voice.UkrainianMode() ? base::ReplaceAll(text, "`*", "'") : text);
  // Keys pressed before the text appeared must not skip it. A kept-back key is not touched by
  // this.
  console_.keys.FlushKeyboard();
  while (ReadOut(lines) == Next::kFromTheStart) continue;
  HidePanel(console_.screen);
}

Presenter::Next Presenter::ReadOut(const PanelLines& lines) {
  ShowText(console_.screen, lines);
  for (const std::string& line : lines) {
    if (!base::Trim(line).empty()) console_.voice.SayLessonLine(line);
    if (!console_.keys.KeyPending()) continue;
    // The key is left in the keyboard here, so the caller can still read it.
    if (!LectureKeysActive) return Next::kFinish;
    // After kLine the key has been kept back or has had its effect, and the reading goes on with
    // the next line.
    if (const Next next = HandleKey(console_.keys.ReadFreshKey()); next != Next::kLine) return next;
  }
  console_.keys.WaitSecondsOrKey(1);
  return Next::kFinish;
}

Presenter::Next Presenter::HandleKey(Key key) {
  switch (key) {
    case Key::kEsc: return Next::kFinish;
    // Help and breaks put their own panels on the screen, so the interrupted text has to be shown
    // and read anew.
    case Key::kF1: SayHelpKeys(); return Next::kFromTheStart;
    case Key::kF3: TakeBreak(); return Next::kFromTheStart;
    case Key::kF7:
    case Key::kF8: return ChangeRate(key == Key::kF7);
    case Key::kF10:
      console_.keys.FlushKeyboard();
      // The exception skips the HidePanel at the end of PresentText, so the panel has to go before
      // the throw.
      HidePanel(console_.screen);
      throw ExitToMenu{};
    default: console_.keys.KeepBack(key); return Next::kLine;
  }
}

Presenter::Next Presenter::ChangeRate(bool faster) {
  Voice& voice = console_.voice;
  const int wanted = voice.CurrentSpeechRate() + (faster ? -kRateStep : kRateStep);
  // A step that would leave the range from 0 to kSlowestLectureRate is refused whole: from 38,
  // slower would be 42, so the pupil hears that this is the slowest and the rate stays 38.
  const bool possible = faster ? wanted >= 0 : wanted <= kSlowestLectureRate;
  voice.SayPlain(
      voice.Pick(possible ? (faster ? kFaster : kSlower) : (faster ? kFastest : kSlowest)));
  voice.SetSpeechRate(possible ? wanted : voice.CurrentSpeechRate());
  console_.keys.WaitSecondsOrKey(1);
  // A key that comes within the second is handled at once, so F7 can be pressed several times
  // without the text starting again after each step. If it is a key the lecture has no use for,
  // kLine comes back and the reading continues where it was.
  return console_.keys.KeyPending() ? HandleKey(console_.keys.ReadFreshKey()) : Next::kFromTheStart;
}

void Presenter::SayHelpKeys() {
  Voice& voice = console_.voice;
  if (voice.SelfStudy())
    return PresentText(" |За справкой обращайтесь, когда выйдете в меню.| "_cp);
  voice.Hurry();
  voice.SetAltVoice(true);
  voice.SayLessonLine(voice.Pick({"спправка."_cp, "довідка."_cp}));
  for (const Phrase& page : kHelpPages) Present(page);
  voice.SetSpeechRate(voice.CurrentSpeechRate());
  voice.SetAltVoice(false);
}

void Presenter::ShowAndSay(std::string_view shown, std::string_view spoken) {
  console_.keys.FlushKeyboard();
  ShowText(console_.screen, LinesOf(shown));
  console_.voice.SayLessonLine(Expand(spoken));
  console_.keys.WaitSecondsOrKey(2);
  HidePanel(console_.screen);
}

void Presenter::TakeBreak() {
  Keys& keys = console_.keys;
  keys.WaitSecondsOrKey(1);
  Present({" |Таймаут. Для продолжения [нажми/те] любую клавишу.| "_cp,
           " |Таймаут. Для продовження [натисн/іть.и] будь-яку клавішу.| "_cp});
  // The key that ends the break stays unread, and the flush at the start of the next Present
  // removes it.
  keys.AwaitKey();
  keys.DropKeptBackKey();  // One pressed too early was meant for the break, not for the dictation.
  Present({" |Продолжаем работу.| "_cp, " |Продовжуємо роботу.| "_cp});
  keys.WaitSecondsOrKey(1);
}

}  // namespace tutor
