/*
 * Registers a newcomer, or changes the details of a pupil who is registered already.
 * TeachRegistration picks the path: OfferChanges for the registered, OfferToRegister for the rest.
 * Both put the answers into the same pupil record as they come and save it at the end. In a new
 * registration the number and the password have to be settled before the personal questions, the
 * earlier results and the save; failing at the password leads back to the number row.
 */
#include "tutor/engine/zv0/registration.h"

#include "base/letters.h"
#include "platform/api/password.h"

namespace tutor::zv0 {
namespace {

// Misses are counted across both passwords: the third brings a new password, and three more reach
// the limit. PraiseAfter therefore gets 0 to 5.
constexpr int kMissesForNewPassword = 3;
constexpr int kMissesToGiveUp = 6;

base::Literal PraiseAfter(int misses) {
  if (misses == 0) return " |Очень хорошо!| |"_cp;
  if (misses < kMissesForNewPassword) return " |Не плохо!| |"_cp;
  if (misses > kMissesForNewPassword) return " |Да уж! Ну ничего. Бывает и хуже.| |"_cp;
  return " |Вот и получилось! Не расстраивайтесь. Всякое бывает.| |Всего в голове не удержишь.| |"_cp;
}

// Holds references and no state of its own; the record it changes in place outlives it.
class Registration {
 public:
  explicit Registration(Lesson& lesson)
      : lesson_(lesson), tutor_(lesson.Engine()), pupil_(lesson.Pupil()) {}

  void OfferChanges() {
    if (!lesson_.Ask(
            " |{и} уже [зарегистрирован/ы.,а].| |[Хо/тите.чешь] что-то добавить или изменить?| "_cp)) {
      return;
    }
    AskPupilGender();
    // The informal address is offered until it is accepted; nothing here takes it back.
    if (!pupil_.address.informal) AskInformalAddress();
    if ((pupil_.PupilName == kNamelessPupil &&
         lesson_.Ask(" |[Хо/тите.чешь] сообщить своё имя?| "_cp)) ||
        lesson_.Ask(" |[Хо/тите.чешь] изменить своё имя?| "_cp)) {
      AskPupilName();
    }
    // Saved whether or not the name was changed, since the question about sex has been answered in
    // any case.
    tutor_.desk.SavePupilRecord();
  }

  // False when the pupil cannot type the password twice alike.
  bool OfferToRegister() {
    lesson_.Tell("why");
    if (!lesson_.Ask(" |Итак, Вы хотите зарегистрироваться?| "_cp)) {
      lesson_.Say(" | Очень жаль! Ну я надеюсь, что Вы это|сделаете в следующий раз.| "_cp);
      // False is kept for a failed password, which sends the pupil back to another section; a
      // refusal is an ordinary end.
      return true;
    }
    // Found first, because the pupil practises typing this very number. When there is none, the
    // failure is reported and the registration ends before pupil_ is touched.
    const std::optional<int> number = tutor_.store.FreeNumber();
    if (!number) {
      tutor_.desk.ReportWriteFailure(kPupilFile);
      return true;
    }
    TeachNumber(*number);
    if (!ChoosePassword(*number)) return false;
    AskPupilGender();
    AskInformalAddress();
    lesson_.Say(" |Ещё я хочу знать {чьё} имя.| "_cp);
    AskPupilName();
    RecordEarlierResults();
    tutor_.desk.SavePupilRecord();
    return true;
  }

 private:
  void TeachNumber(int number) {
    // This prompt shows the number; the second one leaves it out, so the pupil has to type it from
    // memory.
    AskForNumber(number,
                 "·|Ваш регистрационный номер: "_cp + std::to_string(number) +
                     "| |Наберите его и нажмите <ENTER>. | "_cp,
                 " |Ошибка! Ещё раз.| |"_cp);
    lesson_.Say(" |Хорошо! Запомните или запишите этот номер.| |Он Вам ещё понадобится.| |"_cp);
    AskForNumber(number, "·|Ещё раз наберите свой регистрационный| |номер и нажмите <ENTER>. | "_cp,
                 " |Плохо!| |"_cp);
  }

  void AskForNumber(int number, std::string_view prompt, std::string_view rebuke) {
    // A line that was not entered is read as empty text, and the prompt comes back until the
    // number fits.
    while (tutor_.voice.ReadNumber(tutor_.questions.AskLine(prompt).value_or("")) != number) {
      lesson_.Say(rebuke);
    }
  }

  std::string AskNewPassword() {
    constexpr std::string_view kPrompt =
        "·|Теперь придумайте себе пароль. Он может состоять из| "
        "|нескольких цифр. Запомните его, наберите и нажмите <ENTER>. | "_cp;
    std::string password;
    // No answer and an empty one both bring the prompt back, so the caller gets at least one
    // character.
    while (password.empty())
      password = tutor_.questions.AskLine(kPrompt, Secrecy::kMasked).value_or("");
    return password;
  }

  // The number and the password become the pupil's together, once the pupil has shown that they
  // can repeat the password. Before that the pupil is a guest, whatever way they leave: the first
  // numbers carry a teacher's rights.
  bool ChoosePassword(int number) {
    constexpr std::string_view kRetype = "·|Ещё раз наберите свой пароль и нажмите <ENTER>. | "_cp;
    std::string password = AskNewPassword();
    int misses = 0;
    // A missing answer is unequal to the password and counts as a miss, like a wrong one.
    while (tutor_.questions.AskLine(kRetype, Secrecy::kMasked) != password) {
      lesson_.Say(" |Не верно!| "_cp);
      // Tested after the count goes up and without a reset for the new password, so the sixth miss
      // ends it before PraiseAfter or the record is reached.
      if (++misses == kMissesToGiveUp) return false;
      if (misses == kMissesForNewPassword) {
        lesson_.Say(" |Вы плохо запомнили пароль. Повторим процедуру.| |"_cp);
        password = AskNewPassword();
      }
    }
    pupil_.RegistrationNumber = number;
    // The record gets the hash; the typed text stays in a local variable.
    pupil_.Password = platform::HashPassword(password);
    lesson_.Say(PraiseAfter(misses) + "Теперь я задам Вам пару вопросов.| |"_cp);
    return true;
  }

  void AskPupilGender() {
    // Goes round until one of the two questions gets a yes. The explanation follows the first pair
    // of refusals and is not repeated.
    for (bool first_time = true;; first_time = false) {
      const bool male = lesson_.Ask(" |{и} мужского пола?| "_cp);
      if (male || lesson_.Ask(" |Женского?| "_cp)) {
        pupil_.address.male = male;
        return lesson_.Say(" |Я очень рад, что {и} "_cp +
                           (male ? "мой ученик!| "_cp : "моя ученица.| "_cp));
      }
      if (first_time) {
        lesson_.Say(
            " |Если {и} гермофродит, то всё-таки [укажи/те] пол,| |который в {п} доминирует.| "_cp);
      }
    }
  }

  void AskInformalAddress() {
    // A refusal changes nothing in the record, so the formal address stays in use for a newcomer.
    if (!lesson_.Ask(" |Перейдём на \"Ты\"?| "_cp)) {
      return lesson_.Say(" |Согласен. Отложим брудершафт на потом.| "_cp);
    }
    pupil_.address.informal = true;
    lesson_.Tell("anecdote");
    // The screen shows Ukrainian, while the text to be spoken is respelled in Russian letters,
    // "Нэ" for "Не".
    lesson_.ShowAndSay(" |Ні! Не хочу. Кажи на мене як на двох.| "_cp,
                       "Ни! Нэ хочу. Кажи на мэнэ як на \"двох\"."_cp);
    lesson_.Say(" |Вот такой у нас с ним был брудершафт.| "_cp);
  }

  // The pupil knows no letters yet, so a sighted person types it.
  void AskPupilName() {
    if (!lesson_.Ask("Есть рядом кто-нибудь,|  |кто сможет его написать?| "_cp)) {
      return lesson_.Say(
          " |Не беда. Дождёмся времени, когда {и} [сам/и.,а] [сможе/те.шь] это сделать.| "_cp);
    }
    lesson_.Say(
        " |[Позови/те] его. Пусть он нажмёт <ENTER>, и я| |обращусь к нему с просьбой.| "_cp);
    while (tutor_.keys.ReadFreshKey() != Key::kEnter) continue;
    tutor_.keys.DropKeptBackKey();  // An Enter pressed too early would answer the first prompt.
    std::string name = AskNameTwice();
    // The name can be empty, and then there is no first letter to raise.
    if (!name.empty()) name[0] = base::UpperLetter(name[0]);
    pupil_.PupilName = name;
    lesson_.Say(" |Большое спасибо!| "_cp);
  }

  std::string AskNameTwice() {
    for (;;) {
      const auto first = tutor_.questions.AskLine(
          "· |Запишите пожалуйста имя [мое/~.го,й] [учени/~.ка,цы] и нажмите <ENTER>. | "_cp);
      const auto second = tutor_.questions.AskLine("·|Повторите, будьте так добры.| "_cp);
      // Two missing answers are equal as well and give an empty name; a missing answer and an
      // empty line are not equal.
      if (first == second) return first.value_or("");
      lesson_.Say(" |Второй раз Вы набрали немного иначе, чем в первый.| |Я повторю просьбу.| "_cp);
    }
  }

  // Whether the pupil has done this dictation since the program began.
  bool RecordEarlier(int item, int slot, ResultKind kind) {
    const std::optional<Score> score = lesson_.ScoreOf(item);
    // A score without time is treated as a dictation not done.
    if (!score || score->seconds <= 0) return false;
    tutor_.desk.RecordResult(slot, kind, *score);
    return true;
  }

  // The dictations may have been done while the pupil was still a guest, so their scores are
  // fetched from the lesson now. Those not done are collected by name, and the pupil is asked to
  // come back to them.
  void RecordEarlierResults() {
    std::string missing;
    if (!RecordEarlier(kFunctionKeyDictation, 4, ResultKind::kKeyDictation)) {
      missing = "диктанта по функциональным клавишам "_cp;
    }
    // With both missing, " и " joins the two names; with one, the text holds that name alone.
    if (!RecordEarlier(kNumberDictation, 5, ResultKind::kWordDictation)) {
      missing += (missing.empty() ? " "_cp : " и "_cp) + "диктанта по цифровому ряду."_cp;
    }
    if (missing.empty()) return;
    lesson_.Say("У меня нет {чьх} результатов| |"_cp + missing +
                "| |Когда-нибудь [верни/тесь.сь] к этим разделам и [повтори/те] диктанты.| "_cp);
    lesson_.Say(" |Если {и} [успел/и.,а] пройти и другие диктанты,|то [повтори/те] их.| "_cp);
  }

  Lesson& lesson_;
  Tutor& tutor_;
  PupilRecord& pupil_;
};

}  // namespace

void TeachRegistration(Lesson& lesson) {
  Registration registration(lesson);
  if (lesson.Pupil().IsRegistered()) {
    registration.OfferChanges();
  } else if (!registration.OfferToRegister()) {
    lesson.Say(
        " |По моему Вы плохо усвоили урок по цифровому ряду.| "
        "|Думаю, что Вам следует прослушать его ещё раз.| "_cp);
    // Returning here skips the closing words, which tell the pupil to use a number and password
    // that were not given.
    return lesson.ContinueWith(kNumberRowSection);
  }
  lesson.Say(
      " |Когда {и} [прийдё/те.шь] ко мне в следующий раз, и откроется главное меню | "
      "|с названиями разделов, то [нажми/те] клавишу <F2>. Я спрошу {чей}| "
      "|регистрационный номер и пароль. {и} их [наберё/те.шь], и я узнаю {р}.| "_cp);
  lesson.Say(" |Регистрация закончена.| "_cp);
}

}  // namespace tutor::zv0
