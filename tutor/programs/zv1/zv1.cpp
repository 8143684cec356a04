/*
 * Teaches the Russian layout by walking a pupil through lectures, drills and graded exercises. The
 * script at the end joins two tables: one gives each section a teaching function, the other
 * describes the exercises. Menu line numbers link them, since a teaching function passes Examine
 * the number under which the exercise is listed. The teaching functions share the trainer settings
 * of the lesson, so what a drill depends on has to be set before Practise is called.
 */
#include "tutor/programs/zv1/zv1.h"

#include <algorithm>
#include <deque>

#include "tutor/engine/lessons/lesson.h"
#include "tutor/programs/zv1/lectures.h"

namespace tutor::zv1 {
namespace {

constexpr std::string_view kRepeatAdvice = " |Повторить наставления?| "_cp;
constexpr std::string_view kTired = " |[Устал/и.,а]?| "_cp;

// Leaves CapitalsMode alone, so a caller that cares about capitals sets it first, as TeachUpperRow
// and TeachCapitals do.
void PractiseRussian(Lesson& lesson, std::string_view keys) {
  lesson.Settings().FingerHints = true;
  lesson.Settings().LatinAllowed = false;
  lesson.Practise(keys);
}

// The pupil works away from the keys until Enter, with a reminder every minute and some praise.
void TimeHomePositionExercise(Lesson& lesson) {
  constexpr int kReminderSeconds = 60;
  struct Praise {
    int after_seconds;
    std::string_view text;
  };
  // Must stay sorted by time, because the loop looks at the front entry alone and drops it once it
  // has been said.
  std::deque<Praise> praises = {
      {120, " |Я рад, что {и} серьёзно [отн/еслись.ёсся,еслась] к этому упражнению.| "_cp},
      {600, " |Мне очень нравится {чьё} старание.| "_cp}};

  Keys& keys = lesson.Engine().keys;
  const Timer& timer = lesson.Engine().timer;
  const int start = timer.Stamp();
  const auto elapsed = [&] { return timer.SecondsSince(start); };
  // Starting from 0 makes the reminder due on the first pass, so the pupil hears at once how to
  // finish.
  for (int reminder_due = 0;;) {
    if (elapsed() >= reminder_due) {
      lesson.Say(" |Когда [закончи/те.шь] упражнение, [нажми/те] <ENTER>. | "_cp);
      // The clock is read again after the reminder has been said, so its duration is not taken
      // from the pause. If Say returns at second 5, the next reminder is due at 65, not at 60.
      reminder_due = elapsed() + kReminderSeconds;
    }
    if (!praises.empty() && elapsed() >= praises.front().after_seconds) {
      lesson.Say(praises.front().text);
      praises.pop_front();
    }
    // Wakes for whichever comes first. With a reminder due at 125 and the first praise still
    // waiting, the loop sleeps until 120. Once both praises are said the deque is empty and
    // front() must not be called, so the reminder alone counts.
    const int due =
        praises.empty() ? reminder_due : std::min(reminder_due, praises.front().after_seconds);
    // A key that was kept back is taken at once, without waiting for another. Otherwise the wait
    // lasts only for the time left until the next remark.
    const bool pressed = keys.HasKeptBackKey() || keys.AwaitKey(due - elapsed());
    // Any other key is read and dropped, and the exercise goes on. The code is read only after a
    // press, so that a wait that ran out leads back to the reminders.
    if (pressed && keys.ReadKeyCode() == Key::kEnter) return;
  }
}

void AdviseOnWordDictation(Lesson& lesson) {
  do {
    lesson.Tell("word dictation");
    // In a do-while loop, continue jumps to the condition, so a guest skips the remarks about
    // stored results but is still asked whether to hear the advice again.
    if (!lesson.Pupil().IsRegistered()) continue;
    lesson.Say(" |{и} [може/те.шь] несколько раз повторять диктант.| "_cp);
    lesson.Say(lesson.Pupil().Result(ResultKind::kWordDictation, 8).seconds == kNone
                   ? " |Я запомню результат последней попытки.| "_cp
                   : " |Если результат последней попытки будет лучше предыдущего результата| "
                     "|этого же диктанта, то я запомню его.| "_cp);
  } while (lesson.Ask(kRepeatAdvice));
}

void TeachHomeRow(Lesson& lesson) {
  // The same keys serve both drills, before the home position exercise and after the talk about
  // rhythm.
  constexpr std::string_view kKeys = "018 _ф"_cp;
  lesson.Tell("row");
  while (lesson.Engine().keys.ReadKeyCode() != Key::kEnter) continue;
  lesson.Tell("letters");
  PractiseRussian(lesson, kKeys);
  lesson.Instruct("home position");
  lesson.Say(" |Тогда [выполняй/те] его.| "_cp);
  TimeHomePositionExercise(lesson);
  lesson.Say(" |[Повторяй/те] это упражнение каждый день и успех прийдёт.| "_cp);
  lesson.Instruct("rhythm");
  PractiseRussian(lesson, kKeys);
  lesson.Tell("key dictation");
  lesson.Examine(14);
  AdviseOnWordDictation(lesson);
  lesson.Examine(15);
  lesson.Tell("jumble");
  lesson.Examine(16);
}

void TeachCorrections(Lesson& lesson) { lesson.Tell("lecture"); }

void TeachUpperRow(Lesson& lesson) {
  lesson.Tell("row");
  lesson.Settings().CapitalsMode = false;
  PractiseRussian(lesson, "018 _фй"_cp);
  lesson.Say(" |Клавишный диктант по второму ряду.| "_cp);
  lesson.Examine(19);
  // Both answers leave a phrase open after the last bar, and the shared ending closes it. A new
  // variant has to end in the same way, or the bars no longer pair up.
  lesson.Say((lesson.Ask(kTired)
                  ? " |Ну ничего. Когда-то это всё закончится. А пока расслабляться| |нельзя. "_cp
                  : " |Молодчина! Я в {р} верю.| |"_cp) +
             "Впереди нас ждут ещё два диктанта.| "_cp);
  lesson.Tell("word dictation");
  lesson.Examine(20);
  lesson.Say(" |А теперь - ералаш.| "_cp);
  lesson.Examine(21);
}

void TeachLowerRow(Lesson& lesson) {
  lesson.Tell("row");
  PractiseRussian(lesson, "018 _фйя"_cp);
  lesson.Tell("key dictation");
  lesson.Examine(23);
  lesson.Tell("word dictation");
  lesson.Examine(24);
  lesson.Say(lesson.Ask(kTired) ? " |Я бы тоже устал от такого диктанта.| "_cp
                                : " |А я бы устал от такого диктанта.| "_cp);
  lesson.Say(" |А теперь ералаш.| "_cp);
  lesson.Examine(25);
}

void RemindOfName(Lesson& lesson) {
  if (!lesson.Pupil().IsRegistered() || lesson.Pupil().PupilName != kNamelessPupil) return;
  lesson.Say(
      " |Сейчас {и} уже  в состоянии самостоятельно написать мне своё| "
      "|имя. Его можно писать, используя только строчные буквы. Для| "
      "|этого [верни/тесь.сь] к разделу 6.| "_cp);
}

void TeachCapitals(Lesson& lesson) {
  lesson.Tell("shift keys");
  lesson.Pause(4);
  lesson.Tell("capitals");
  lesson.Engine().voice.BeepTimes(1);
  lesson.Tell("practice");
  // Has to come before the drill, since PractiseRussian does not touch this setting and the upper
  // row lesson turns it off.
  lesson.Settings().CapitalsMode = true;
  PractiseRussian(lesson, " _фйя"_cp);
  lesson.Say(" |Клавишный диктант.| "_cp);
  lesson.Examine(27);
  lesson.Say(
      " |Теперь у нас будет словарный диктант.| |[Пиши/те] слова и [нажимай/те] <ПРОБЕЛ>. | "_cp);
  lesson.Examine(28);
  lesson.Say(" |Рано объявлять шабаш.| |Начинаем ералаш.| "_cp);
  lesson.Examine(29);
}

void TeachPhrases(Lesson& lesson) {
  lesson.Tell("dictation");
  lesson.Examine(30);
}

void TeachDigits(Lesson& lesson) {
  TrainerSettings& settings = lesson.Settings();
  lesson.Tell("fingers");
  // Practise is called directly here, so unlike in PractiseRussian the LatinAllowed setting keeps
  // the value it had.
  settings.FingerHints = true;
  settings.CapitalsMode = false;
  settings.EnglishLayoutExpected = false;
  lesson.Practise("1_ф"_cp);
  lesson.Say(" |Клавишный диктант по цифровым клавишам.| "_cp);
  lesson.Examine(32);
  lesson.Tell("number dictation");
  lesson.Examine(33);
  lesson.Say(" |Час пришёл заняться нашим| |Долгожданным ералашем.| "_cp);
  lesson.Examine(34);
}

void TeachSigns(Lesson& lesson) {
  TrainerSettings& settings = lesson.Settings();
  lesson.Tell("signs");
  // PractiseRussian would not do here, because it turns LatinAllowed off.
  settings.FingerHints = settings.CapitalsMode = settings.LatinAllowed = true;
  lesson.Practise("01/ _фйя\""_cp);
  lesson.Say(" |Теперь займёмся клавишным диктантом.| "_cp);
  lesson.Examine(36);
  lesson.Instruct("sentences", kRepeatAdvice);
  lesson.Examine(37);
  // Only the opening of the rhyme depends on the form of address; the second half is common to
  // both.
  lesson.Say((lesson.Pupil().address.informal ? " |Если бьёт Тебя "_cp : " |Если трусит Вас "_cp) +
             "мандраж,| |Значит близок ералаш.| "_cp);
  lesson.Examine(38);
}

constexpr Section kSections[] = {
    {13, " |8.  КЛАВИШИ  ОСНОВНОГО  РЯДА| "_cp, lectures::kHomeRow, TeachHomeRow},
    {17, " |9.  ИСПРАВЛЕНИЕ  ОШИБОК  В  СЛОВАРНОМ  ДИКТАНТЕ.| "_cp, lectures::kCorrections,
     TeachCorrections},
    {18, " |10.  ВТОРОЙ  РЯД  ОСНОВНОГО  БЛОКА.| "_cp, lectures::kUpperRow, TeachUpperRow},
    {22, " |11. Четвёртый ряд основного блока.| "_cp, lectures::kLowerRow, TeachLowerRow},
    {26, " |12. КАК  ПИСАТЬ  ЗАГЛАВНЫЕ  БУКВЫ.| "_cp, lectures::kCapitals, TeachCapitals},
    {30, " |13.  ИТОГОВЫЙ  ДИКТАНТ  (на знание русской клавиатуры).| "_cp, lectures::kPhrases,
     TeachPhrases},
    {31, " |14.  ВТОРАЯ  ВСТРЕЧА  С  ЦИФРОВЫМИ  КЛАВИШАМИ.| "_cp, lectures::kDigits, TeachDigits,
     Ending::kAsksToRepeatOrGoOn, 3},
    {35, " |15.  ДРУГИЕ  СИМВОЛЫ  РУССКОГО  РЕЖИМА.| "_cp, lectures::kSigns, TeachSigns,
     Ending::kAsksToRepeatOrGoOn, 0},
};

constexpr Setup kSmallLetters{.capitals = false};
constexpr Setup kBothCases{.capitals = true};
constexpr Setup kBriskPace{.limits = PaceLimits{2, 1}};

constexpr Exercise kExercises[] = {
    KeyExercise(14, 8, " _ф"_cp, kSmallLetters),
    WordExercise(15, 8, 2, kBriskPace),
    Jumble(16, 8, "08 _ф"_cp, kSmallLetters),
    KeyExercise(19, 10, "_й"_cp, kSmallLetters),
    WordExercise(20, 10, 3, kBriskPace),
    Jumble(21, 10, "08 _фй"_cp, kSmallLetters),
    KeyExercise(23, 11, "_я"_cp, kSmallLetters),
    WordExercise(24, 11, 4, kBriskPace),
    Jumble(25, 11, "08 _фйя"_cp, {.capitals = false, .afterword = RemindOfName}),
    KeyExercise(27, 12, "_фйя"_cp, kBothCases),
    WordExercise(28, 12, 5, kBriskPace),
    Jumble(29, 12, "08 _фйя"_cp, kBothCases),
    WordExercise(30, 13, 6, kBriskPace),
    KeyExercise(32, 14, "1"),
    WordExercise(33, 14, 7, kBriskPace),
    Jumble(34, 14, "018 _фйя"_cp, kBothCases),
    KeyExercise(36, 15, "/_\"", {.russian_layout = true}),
    WordExercise(37, 15, 8, {.limits = PaceLimits{4, 2}}),
    Jumble(38, 15, "018/ _фйя\""_cp, {.capitals = true, .russian_layout = true}),
};

}  // namespace

// The extern declaration in the header gives this constant external linkage; a constexpr object at
// namespace scope would otherwise be local to this file.
constexpr Script kScript{"Уроки Инструктора Тапса: разделы с 8 по 15."_cp, kSections, kExercises};

int Main(const platform::Services& services) { return RunLessonProgram(services, kScript); }

}  // namespace tutor::zv1
