/*
 * Lets a pupil choose a lesson from a spoken menu and dictates it, round after round, until
 * leaving is confirmed. Main builds one Tutor and passes it through SelfStudyMain, which turns the
 * lesson file into menu lines, to RunMenu. A missing file, or one without lessons, is told to the
 * pupil and ends the program with the same kExitFinished as a normal departure.
 */
#include "tutor/programs/belvik/belvik.h"

#include "tutor/engine/panels/talking_list.h"
#include "tutor/engine/tutor.h"

namespace tutor::belvik {
namespace {

constexpr std::string_view kAbout =
    "Программа \"Бельвик\".|Говорящий клавиатурный тренажёр.|"
    "Предназначена для проведения самообучающих уроков."_cp;

constexpr std::string_view kHelpPages[] = {
    " |       <ESC>| |в меню -выйти из программы,| |на уроке - прервать урок.| "_cp,
    " |                 <F1>| |в меню - выдать эту справку| |на уроке - подсказать где находится "
    "и| "
    "|каким пальцем нажимается нужная клавиша.| "_cp,
    " |   <F3>| |объявить перерыв.| "_cp,
    " |              <F4>| |включить или выключить контроль за| |скоростью и ритмичностью набора.| "_cp,
    " |             <F5>| |повторить продиктованную фразу.| "_cp,
    " |<ALT + W> - быстрее, а <ALT + S> - медленее||(действуют только в меню).| "_cp,
};

void SelfStudyHelp(Tutor& tutor) {
  tutor.voice.SetAltVoice(true);
  tutor.voice.Hurry();
  tutor.presenter.PresentText(" |СПРАВКА.| "_cp);
  tutor.keys.WaitSecondsOrKey(1);
  for (const std::string_view page : kHelpPages) tutor.presenter.PresentText(page);
  tutor.voice.SetSpeechRate(tutor.voice.CurrentSpeechRate());
}

void RunMenu(Tutor& tutor, const PanelLines& lines) {
  TalkingList menu(tutor.console, lines);
  for (;;) {
    const Key key = menu.Run();
    if (key == Key::kEsc && tutor.questions.AskConfirm("Выйти из программы?"_cp)) return;
    if (key == Key::kF1) SelfStudyHelp(tutor);
    if (key == Key::kEnter && menu.CurrentLine() > 1) {
      // A lesson can leave the speed control switched on; clearing it here makes the next one
      // start without it.
      tutor.settings.SpeedControl = false;
      tutor.word_dictation.Run(menu.CurrentLine() - 1);
    }
  }
}

void SelfStudyMain(Tutor& tutor, platform::Files& files) {
  const auto file = files.ReadAll(DictationFileName(Profile::kSelfStudy));
  if (!file) return tutor.presenter.PresentText("Отсутствует файл с текстами уроков."_cp);
  PanelLines lines = LessonMenu(*file);
  // A single line is the heading with no lesson under it.
  if (lines.size() < 2) return tutor.presenter.PresentText("Файл WB.DKT не отредактирован."_cp);
  if (std::ssize(lines) > kMaxPanelLines) lines.resize(kMaxPanelLines);
  RunMenu(tutor, lines);
}

}  // namespace

int Main(const platform::Services& services) {
  Tutor tutor(services, Profile::kSelfStudy);
  return tutor.Run([&] {
    // Compares the whole argument list, so /? counts only when it stands alone; the menu follows
    // either way.
    if (services.process.Arguments() == std::vector<std::string>{"/?"})
      tutor.presenter.PresentText(kAbout);
    SelfStudyMain(tutor, services.files);
    return kExitFinished;
  });
}

}  // namespace tutor::belvik
