#include "tutor/programs/zvmenu/login.h"

#include "platform/api/password.h"

namespace tutor::zvmenu {
namespace {

constexpr int kPasswordTries = 3;

// The first two records are the teachers'. Their rights come with a password that was typed in
// this run, at the login or at the registration, and never with the number alone.
bool IsTeacher(const PupilRecord& record) {
  return record.IsRegistered() &&
         (record.RegistrationNumber == 0 || record.RegistrationNumber == 1);
}

}  // namespace

Login::Login(Tutor& tutor)
    : tutor_(tutor),
      teacher_mode_(IsTeacher(tutor.CurrentPupil) || tutor.CurrentPupil.TeacherFlag() == 1) {
  if (tutor.CurrentPupil.RegistrationNumber > 1) tutor.CurrentPupil.TeacherFlag() = kNone;
}

Login::Change Login::PupilLogin() {
  tutor_.desk.SavePupilRecord();
  std::optional<PupilRecord> record = AskForRecord();
  if (!record) return Change::kNone;
  // It is in the file when a result was saved during a lesson that a teacher had started.
  record->TeacherFlag() = kNone;

  if (teacher_mode_ && record->RegistrationNumber > 0) {
    tutor_.CurrentPupil = *record;
    tutor_.presenter.PresentText(" |Ученик "_cp + record->PupilName + ".| ");
    return Change::kPupil;
  }
  const bool was_in_the_clear = !platform::IsPasswordHash(record->Password);
  if (!AskPassword(*record)) {
    tutor_.desk.ResetPupilRecord();
    return Change::kGuest;
  }
  tutor_.CurrentPupil = *record;
  tutor_.desk.TakeStoredSpeechRate();
  if (was_in_the_clear) tutor_.desk.SavePupilRecord();
  teacher_mode_ = teacher_mode_ || IsTeacher(*record);
  Greet();
  return Change::kPupil;
}

std::optional<PupilRecord> Login::AskForRecord() {
  int number = kNone;
  while (number == kNone) {
    const auto typed =
        tutor_.questions.AskLine(teacher_mode_ ? "· |Какой регистрационный номер?| "_cp
                                               : "· |Укажите  Ваш регистрационный номер.| "_cp);
    if (!typed) return std::nullopt;
    number = tutor_.voice.ReadNumber(*typed);
  }
  const std::optional<PupilRecord> record = tutor_.store.Read(number);
  if (record && record->IsRegistered()) return record;
  tutor_.presenter.PresentText(record ? " |Под этим номером нет ученика!| "_cp
                                      : " |Нет такого номера!| "_cp);
  return std::nullopt;
}

// A password that was stored in the clear is a hash afterwards.
bool Login::AskPassword(PupilRecord& record) {
  for (int tries = 0; tries < kPasswordTries; ++tries) {
    const auto typed = tutor_.questions.AskLine("· |Введите пароль.| "_cp, Secrecy::kMasked);
    if (!typed) return false;
    if (PasswordMatches(*typed, record.Password)) {
      if (!platform::IsPasswordHash(record.Password))
        record.Password = platform::HashPassword(*typed);
      return true;
    }
    tutor_.presenter.PresentText(" |Пароль указан не верно!| "_cp);
  }
  tutor_.presenter.PresentText(
      " | По моему Вы забыли пароль. К сожалению я не могу Вас узнать.| "_cp);
  return false;
}

void Login::Greet() {
  std::string greeting = " |[Здравствуй/те], "_cp + tutor_.CurrentPupil.PupilName + "!|";
  if (!IsTeacher(tutor_.CurrentPupil)) {
    greeting +=
        " |Сейчас я вернусь к разделу, на котором мы остановились.| "
        "|Впрочем, при помощи вертикальных стрелок {и} [може/те.шь] перейти| "
        "|к любому другому разделу или диктанту.| "_cp;
  }
  tutor_.presenter.PresentText(greeting);
}

bool Login::RemovePupil() {
  const PupilRecord& pupil = tutor_.CurrentPupil;
  if (!teacher_mode_ || pupil.RegistrationNumber <= 0) return false;
  if (!tutor_.questions.AskConfirm(" |Исключить ученика по имени "_cp + pupil.PupilName +
                                   " с порядковым номером "_cp +
                                   std::to_string(pupil.RegistrationNumber) + '?')) {
    return false;
  }
  if (!tutor_.store.Remove(pupil)) {
    tutor_.desk.ReportWriteFailure(kPupilFile);
    return false;
  }
  tutor_.desk.ResetPupilRecord();  // Or whoever registers next would inherit the name and results.
  return true;
}

}  // namespace tutor::zvmenu
