/*
 * Teaches the editing keys, the English layout, mixed sentences and the Ukrainian letters, then
 * says goodbye. Each section's function speaks, sets up the trainer, lets the pupil practise and
 * calls Examine with the menu line of an exercise in kExercises. The script hands both tables to
 * RunLessonProgram. The English and Ukrainian drills need opposite settings for the expected
 * layout and for Latin letters, so each sets its own before practising.
 */
#include "tutor/programs/zv2/zv2.h"

#include "tutor/engine/lessons/lesson.h"
#include "tutor/programs/zv2/lectures.h"

namespace tutor::zv2 {
namespace {

// Sets the whole group of settings on every call, so the English sections do not depend on what an
// earlier drill left behind.
void PractiseEnglish(Lesson& lesson, std::string_view keys) {
  TrainerSettings& settings = lesson.Settings();
  settings.FingerHints = settings.CapitalsMode = settings.LatinAllowed = true;
  settings.RussianLayoutExpected = false;
  lesson.Practise(keys);
}

void TeachEditingKeys(Lesson& lesson) {
  lesson.Tell("keys");
  lesson.Settings().FingerHints = lesson.Settings().LatinAllowed = true;
  lesson.Practise("67");
  if (lesson.Examine(40))
    lesson.Say(" |Вижу я: [вош/ли.ёл,ла] {и} в раж.| |Значит нужен ералаш.| "_cp);
  lesson.Examine(41);
}

void TeachEnglishHomeRow(Lesson& lesson) {
  // Written without an opening bar, because each text is used twice below: shown after a numeral
  // that brings the bar, and spoken after an ordinal word.
  constexpr base::Literal kToEnglish =
      "Названа английская буква, а режим русский:| |[переключи/те] клавиатуру в английский режим.| "_cp;
  constexpr base::Literal kToRussian =
      "Названа русская буква, а режим английский:| |[верни/те] клавиатуру в русский режим.| "_cp;
  lesson.Tell("row");
  PractiseEnglish(lesson, " _a;");
  lesson.Say(" |Ну а теперь - клавишный диктант.| "_cp);
  lesson.Examine(43);
  // The first text is shown and the second spoken. The spoken one spells the English words in
  // Cyrillic, so a change to one has to be carried over to the other.
  lesson.ShowAndSay(" |Продолжаем education| |И begin наш eralation.| "_cp,
                    "Продолжаем эдью+кэйшн, и бэгин наш, ера+лэйшн."_cp);
  lesson.Tell("two layouts");
  lesson.ShowAndSay(" |1. " + std::string(kToEnglish), "Первое. "_cp + kToEnglish);
  lesson.ShowAndSay(" |2. " + std::string(kToRussian), "Второе. "_cp + kToRussian);
  lesson.Tell("jumble");
  lesson.Examine(44);
}

void TeachEnglishUpperRow(Lesson& lesson) {
  lesson.Tell("row");
  PractiseEnglish(lesson, "_a;q[");
  lesson.Say(" |А теперь - клавишный диктант.| "_cp);
  lesson.Examine(46);
  lesson.Say(" |В голове сплошная каша,| |Не хватает ералаша.| "_cp);
  lesson.Examine(47);
}

void TeachEnglishLowerRow(Lesson& lesson) {
  lesson.Tell("row");
  PractiseEnglish(lesson, "/_a;q[z<");
  lesson.Say(" |Клавишный диктант по четвёртому ряду в английском режиме.| "_cp);
  lesson.Examine(49);
  lesson.Say(" |Есть ещё такая блажь,| |Как наш добрый ералаш.| "_cp);
  lesson.Examine(50);
}

void TeachEnglishLetters(Lesson& lesson) {
  lesson.Tell("dictation");
  lesson.Examine(51);
}

void TeachEnglishSigns(Lesson& lesson) {
  lesson.Tell("row");
  lesson.Pause(2);
  PractiseEnglish(lesson, "1/ _a;q[z`\"");
  lesson.Examine(53);
  lesson.Say(" |А теперь, включив форсаж,| |Атакуем ералаш.| "_cp);
  // The texts differ in one place: the spoken one splits the long compound word in two.
  lesson.ShowAndSay(
      " |Это не простой ералаш, а суперералаш.| |В него входят все, изученные нами клавиши.| "_cp,
      " |Это не простой ералаш, а супер ералаш.| |В него входят все, изученные нами клавиши.| "_cp);
  lesson.Examine(54);
}

void TeachMixedSentences(Lesson& lesson) {
  // A refusal skips only the advice; the dictation comes in any case.
  if (lesson.Ask(" |Наставления нужны?| "_cp)) lesson.Tell("advice");
  lesson.Examine(55);
}

void TeachUkrainian(Lesson& lesson) {
  TrainerSettings& settings = lesson.Settings();
  lesson.Tell("letters");
  // The shown line can print the two letters bare. The spoken one describes them as the hard one
  // and the soft one with a dot, so that they can be told apart by ear.
  lesson.ShowAndSay(
      " |Деякі інші драйвери ще й міняють місцями літери и та і.| |У нас вони на своїх місцях.| "_cp,
      "Деякі інші драйвери ще й міняють місцями тверде и, та м'яке і, з крапкою. "
      "У нас вони на своїх місцях."_cp);
  lesson.Tell("practice");
  // Turns the expected layout back to Russian, which PractiseEnglish switches off, and the next
  // line withdraws the Latin letters it allowed.
  settings.FingerHints = settings.CapitalsMode = settings.RussianLayoutExpected = true;
  settings.LatinAllowed = false;
  lesson.Practise(" _фйяі;"_cp);
  lesson.Tell("key dictation");
  lesson.Examine(57);
  lesson.Tell("word dictation");
  lesson.Examine(58);
  lesson.Say(
      " |Єралаш у нас буде не повний, а лише російсько-український.|  "
      "|Тобто він не буде зачіпати англійський режим.| "_cp);
  lesson.Examine(59);
}

void SayClosingWords(Lesson& lesson) {
  // Guests get their own farewell and leave here, because everything below addresses the pupil by
  // the stored name.
  if (!lesson.Pupil().IsRegistered()) return lesson.Tell("guest");
  const std::string& name = lesson.Pupil().PupilName;
  lesson.Tell("parting");
  lesson.Say(" |Но у нас с {т}, "_cp + name + ", не тот случай.| "_cp);
  lesson.Tell("what next");
  lesson.Say(" |Это всё, что я хотел сказать.| |[Будь/те] [счастлив/ы.,а], "_cp + name +
             "! Да хранит {р} Бог!| "_cp);
}

constexpr Ending kGoOn = Ending::kAsksToRepeatOrGoOn;
constexpr int kRestSeconds = 3;

constexpr Section kSections[] = {
    {39, " |16.  КЛАВИШИ  РЕДАКТИРОВАНИЯ.| "_cp, lectures::kEditingKeys, TeachEditingKeys, kGoOn,
     kRestSeconds},
    {42, " |17.  ОСНОВНОЙ  РЯД  В  АНГЛИЙСКОМ  РЕЖИМЕ.| "_cp, lectures::kEnglishHomeRow,
     TeachEnglishHomeRow, kGoOn, kRestSeconds},
    {45, " |18.  Второй ряд   в  английском   режиме.| "_cp, lectures::kEnglishUpperRow,
     TeachEnglishUpperRow, kGoOn, kRestSeconds},
    {48, " |19.  ЧЕТВЁРТЫЙ  РЯД  В  АНГЛИЙСКОМ  РЕЖИМЕ.| "_cp, lectures::kEnglishLowerRow,
     TeachEnglishLowerRow, kGoOn, kRestSeconds},
    {51, " |20.  КЛАВИШНЫЙ  ДИКТАНТ  С  АНГЛИЙСКИМИ  БУКВАМИ.| "_cp, lectures::kEnglishLetters,
     TeachEnglishLetters, kGoOn, kRestSeconds},
    {52, " |21.  ПЕРВЫЙ  РЯД  В  АНГЛИЙСКОМ  РЕЖИМЕ.| "_cp, lectures::kEnglishSigns,
     TeachEnglishSigns, kGoOn, kRestSeconds},
    {55, " |22.  РУССКО-АНГЛИЙСКИЙ  СЛОВАРНЫЙ  ДИКТАНТ.| "_cp, lectures::kMixedSentences,
     TeachMixedSentences, Ending::kAsksToRepeatOrLeaves},
    {.item = 56,
     .title = " |УКРАЇНСЬКІ  БУКВИ.| "_cp,
     .lecture = lectures::kUkrainian,
     .teach = TeachUkrainian,
     .ending = Ending::kAsksToRepeatOrLeaves,
     .ukrainian = true},
    {60, "", lectures::kClosingWords, SayClosingWords, Ending::kLeaves},
};

constexpr Setup kBothCases{.capitals = true};

// In 47 and 50 the first letter after "_" is a Cyrillic "а", which names no group.
constexpr Exercise kExercises[] = {
    KeyExercise(40, 16, "67", {.key_count = 25}),
    Jumble(41, 16, "01678/ _фйя\""_cp, {.capitals = true, .russian_layout = true}),
    KeyExercise(43, 17, " _a;", kBothCases),
    Jumble(44, 17, "01678 _;ф;й;я;a;;"_cp, kBothCases),
    KeyExercise(46, 18, "_q[", kBothCases),
    Jumble(47, 18, "01678 _а;[й;[я;[a;[q;["_cp, kBothCases),
    KeyExercise(49, 19, "/_z<", kBothCases),
    Jumble(50, 19, "01678/ _а;[<я;[<й;[<a;q[z<"_cp, kBothCases),
    KeyExercise(51, 20, "_aqz", kBothCases),
    KeyExercise(53, 21, "1/_\"[<`", kBothCases),
    Jumble(54, 21, "01678/ _фaйqяz\"`[<"_cp, {.key_count = 100, .capitals = true}),
    WordExercise(55, 22, 9, {.limits = PaceLimits{6, 3}}),
    KeyExercise(57, 23, "_і"_cp,
                {.key_count = 25, .capitals = true, .russian_layout = true, .ukrainian = true}),
    WordExercise(58, 23, 10, {.limits = PaceLimits{2, 1}, .ukrainian = true}),
    Jumble(59, 23, "01678/ _іфйя\""_cp,
           {.capitals = true, .russian_layout = true, .ukrainian = true}),
};

}  // namespace

// External linkage comes from the extern declaration in the header, which therefore has to be
// included here.
constexpr Script kScript{"Уроки Инструктора Тапса: разделы с 16 по 23."_cp, kSections, kExercises};

int Main(const platform::Services& services) { return RunLessonProgram(services, kScript); }

}  // namespace tutor::zv2
