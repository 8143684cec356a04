/*
 * Runs the lesson menu as a loop: a key is looked up in a table and its command runs, until one of
 * them sets an exit code. Starting a lesson writes a batch file, saves the hand-over and ends the
 * program; the next start loads the hand-over and goes back to the last line. The pupil record
 * also carries a request between steps: a flag in it makes the loop act as if F7 had been pressed.
 */
#include "tutor/programs/zvmenu/zvmenu.h"

#include <optional>

#include "tutor/engine/panels/talking_list.h"
#include "tutor/engine/tutor.h"
#include "tutor/programs/zvmenu/login.h"
#include "tutor/programs/zvmenu/menu_lines.h"
#include "tutor/programs/zvmenu/report_card.h"

namespace tutor::zvmenu {
namespace {

constexpr std::string_view kLessonBatchFile = "i_taps.bat";

// There may be none.
void DeleteLessonBatch(platform::Files& files) {
  static_cast<void>(files.Delete(kLessonBatchFile));
}

class Menu {
 public:
  Menu(Tutor& tutor, platform::Files& files)
      : tutor_(tutor), pupil_(tutor.CurrentPupil), files_(files), login_(tutor) {
    RebuildList();
  }

  int Run() {
    static constexpr platform::Binding<Menu> kBindings[] = {
        {Key::kEnter, &Menu::StartLesson}, {Key::kEsc, &Menu::Leave},
        {Key::kF2, &Menu::LogIn},          {Key::kF7, &Menu::ToggleResults},
        {Key::kF8, &Menu::RemovePupil},    {Key::kF9, &Menu::WriteReportCard},
    };
    tutor_.voice.SetUkrainianMode(IsUkrainianLine(pupil_.LastMenuLine()));
    tutor_.voice.SetAltVoice(true);
    Say(" |{и} в меню.| "_cp);
    tutor_.voice.SetAltVoice(false);
    // exit_code_ stays empty until StartLesson or Leave fills it. A failed save or a refused
    // goodbye leaves it empty, and the menu goes on.
    while (!exit_code_) {
      if (const auto* binding = platform::FindBinding(kBindings, NextKey()))
        (this->*binding->command)();
    }
    return *exit_code_;
  }

 private:
  void Say(std::string_view text) { tutor_.presenter.PresentText(text); }

  Key NextKey() {
    if (const int line = pupil_.LastMenuLine(); line >= 0) {
      list_->GoToLine(line <= kMenuLineCount ? line : 1);
    }
    if (pupil_.ResultsShownFlag() == 1) {
      // Cleared before F7 is returned, or the column would be switched on and off without end and
      // the user's keys never read.
      pupil_.ResultsShownFlag() = kNone;
      return Key::kF7;
    }
    const Key key = list_->Run();
    pupil_.LastMenuLine() = list_->CurrentLine();
    return key;
  }

  // Without results and marks, on the same line.
  void RebuildList() {
    const int current_line = list_ ? list_->CurrentLine() : 1;
    PanelLines lines;
    std::set<int> ukrainian_lines;
    for (int number = 1; number <= kMenuLineCount; ++number) {
      lines.emplace_back(MenuLineAt(number).text);
      if (IsUkrainianLine(number)) ukrainian_lines.insert(number);
    }
    list_.emplace(tutor_.console, lines, ukrainian_lines);
    list_->GoToLine(current_line);
    results_column_shown_ = false;
  }

  void StartLesson() {
    if (list_->CurrentLine() == 1) return;
    // The batch is written before anything else changes: if that fails, no flag is set, no exit
    // code is given and the user stays in the menu.
    if (Failed(files_.Save(kLessonBatchFile, LessonBatch(list_->CurrentLine())))) {
      return tutor_.desk.ReportWriteFailure(kLessonBatchFile);
    }
    // Both flags are set before SaveHandOver, so that they are in the record by then.
    if (results_column_shown_) pupil_.ResultsShownFlag() = 1;
    if (login_.TeacherMode()) pupil_.TeacherFlag() = 1;
    tutor_.desk.SaveHandOver();
    exit_code_ = kExitGoOn;
  }

  void Leave() {
    pupil_.StoredSpeechRate() = tutor_.voice.CurrentSpeechRate();
    tutor_.voice.SetAltVoice(false);
    if (!SayGoodbye()) return;
    DeleteLessonBatch(files_);
    if (login_.TeacherMode() || pupil_.IsRegistered()) tutor_.desk.SavePupilRecord();
    exit_code_ = kExitLeaveTutor;
  }

  // False when the pupil stays after all.
  bool SayGoodbye() {
    if (login_.TeacherMode()) {
      tutor_.presenter.Present({" |До свидания, мастер!| "_cp, " |До побачення, майстер!| "_cp});
      return true;
    }
    const std::string& name = pupil_.PupilName;
    const bool leaving = tutor_.questions.AskConfirm(
        Phrase{" |{и} уже [уходи/те.шь]?| "_cp, " |Що? Годі на сьогодні?| "_cp});
    if (leaving) {
      tutor_.presenter.Present({" |Я был очень рад нашему общению!|До свидания, "_cp + name + ".| ",
                                " |Ми з {т} добре поспілкувались!| До побачення!| "_cp});
    } else {
      tutor_.presenter.Present(
          {" |Правильно, "_cp + name + ".  [Побудь/те] со мной ещё немного.| "_cp,
           " |Це добре! [Залишай/тесь.ся] ще зі мною!| "_cp});
    }
    return leaving;
  }

  void LogIn() {
    // Taken before the login, since RebuildList clears results_column_shown_. The flag set below
    // then makes NextKey show the new pupil's results at once, without a key from the teacher.
    const bool teacher_reviews_results = login_.TeacherMode() && results_column_shown_;
    const Login::Change change = login_.PupilLogin();
    if (change != Login::Change::kNone) RebuildList();
    if (change == Login::Change::kPupil && teacher_reviews_results) pupil_.ResultsShownFlag() = 1;
  }

  void RemovePupil() {
    if (!login_.RemovePupil()) return;
    LogIn();
    // LogIn rebuilds only on a change. When nobody logs in after the removal, the old results
    // would otherwise stay in the list.
    if (!pupil_.IsRegistered()) RebuildList();
  }

  bool RequirePupil() {
    if (!pupil_.IsRegistered()) Say("Вы не зарегистрированы!"_cp);
    return pupil_.IsRegistered();
  }

  // The marks stay until the next RebuildList, so writing a report card also leaves them in the
  // menu when the column is not shown.
  std::vector<ResultLine> MarkResults() {
    std::vector<ResultLine> results = ReviewResults(pupil_);
    for (const ResultLine& result : results) {
      if (result.not_passed) list_->Mark(result.number);
    }
    return results;
  }

  void ToggleResults() {
    if (!RequirePupil()) return;
    if (results_column_shown_) return RebuildList();
    for (const ResultLine& result : MarkResults()) list_->SetLine(result.number, result.text);
    results_column_shown_ = true;
  }

  void WriteReportCard() {
    if (!RequirePupil()) return;
    const std::string name = ReportCardName(pupil_);
    Say("Выдаю табель в файле "_cp + name);
    if (Failed(files_.Save(name, ReportCard(pupil_, MarkResults())))) {
      tutor_.desk.ReportWriteFailure(name);
    }
  }

  Tutor& tutor_;
  PupilRecord& pupil_;
  platform::Files& files_;
  Login login_;
  std::optional<TalkingList> list_;
  bool results_column_shown_ = false;
  std::optional<int> exit_code_;
};

}  // namespace

int Main(const platform::Services& services) {
  Tutor tutor(services, Profile::kRussian);
  return tutor.Run([&] {
    try {
      tutor.desk.LoadHandOver();
      return Menu(tutor, services.files).Run();
    } catch (const ExitToMenu&) {
      DeleteLessonBatch(services.files);  // Or the outer loop would give the last lesson again.
      throw;
    }
  });
}

}  // namespace tutor::zvmenu
