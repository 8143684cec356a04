/*
 * Holds the lessons of one tutor program and the tables that make up its menu. Main gives kScript
 * to RunLessonProgram, and kScript joins the sections, each with its teaching function, to the
 * exercises, which the lessons start by number through Examine. The teaching functions work
 * through Lesson, with speech, key presses, practice and dictation in a fixed order. Names given
 * to Tell, such as "row", recur in different sections, so they have meaning within the lecture of
 * their own section.
 */
#include "tutor/engine/zv0/zv0.h"

#include "tutor/engine/lessons/lesson.h"
#include "tutor/engine/zv0/lectures.h"
#include "tutor/engine/zv0/registration.h"

namespace tutor::zv0 {
namespace {

constexpr int kArrowDictation = 12;
// These are codes of key_spec.h, not the keys themselves: "0" stands for F1 to F10 and "8" for the
// four arrows.
constexpr std::string_view kFunctionKeys = "0";
constexpr std::string_view kDigits = "1";
constexpr std::string_view kArrows = "8";
// Shared by the trial dictation and the two examined ones, so that they have the same length.
constexpr int kShortDictation = 10;

void TeachIntroduction(Lesson& lesson) {
  if (lesson.Pupil().IsRegistered()) {
    lesson.Say(" |Мы же с {т} уже знакомы.| |Этот раздел предназначен для новичка.| "_cp);
    // Tutor::Run catches this, saves the hand-over and returns kExitGoOn.
    throw ExitToMenu{};
  }
  lesson.Tell("greeting");
  // One key decides: ESC leads to the farewell, and any other counts as agreement.
  if (lesson.Engine().keys.ReadKeyCode() == Key::kEsc) {
    lesson.Tell("farewell");
    return lesson.Dismiss();
  }
  lesson.Tell("accepted");
}

void WaitForEsc(Lesson& lesson) {
  // No number of wrong keys ends the wait; each brings the reminder again.
  while (lesson.Engine().keys.ReadKeyCode() != Key::kEsc) {
    lesson.Say(
        " |Это не <ESC>! | |Нужная клавиша находится| |в левом верхнем углу клавиатуры.| "_cp);
  }
  lesson.Say(" |   <ESC>   | "_cp);
}

void WaitForEnter(Lesson& lesson) {
  while (lesson.Engine().keys.ReadKeyCode() != Key::kEnter) {
    lesson.Say(
        " |Это не <ENTER>. | |Нужная клавиша находится в правом нижнем углу клавиатуры.| "_cp);
  }
  lesson.Say(" |   <ENTER>   | "_cp);
}

void TeachAnswers(Lesson& lesson) {
  // ESC and Enter are each asked for twice, with a text of its own before each wait.
  lesson.Tell("esc");
  WaitForEsc(lesson);
  lesson.Tell("esc again");
  WaitForEsc(lesson);
  lesson.Tell("enter");
  WaitForEnter(lesson);
  lesson.Tell("enter again");
  WaitForEnter(lesson);
  lesson.Tell("rule");
  lesson.Say(lesson.Ask(" |Я понятно сформулировал мысль?| "_cp)
                 ? " |Вот и хорошо. Значит меньше шишек [набъё/те.шь] вдальнейшем.| "_cp
                 : " |Ну со временем {и} до неё [дойдё/те.шь] [сам/и.,а].| "_cp);
  lesson.Pause(1);
}

void TeachByLecture(Lesson& lesson) { lesson.Tell("lecture"); }

void TeachFunctionKeys(Lesson& lesson) {
  lesson.Tell("row");
  lesson.Practise(kFunctionKeys);
  lesson.Tell("first dictation");
  // A trial run, started directly and with its outcome unused here. The next one goes through
  // Examine, under the number by which the registration later asks for its score.
  lesson.Engine().key_dictation.Run(kFunctionKeys, kShortDictation);
  lesson.Tell("second dictation");
  lesson.Examine(kFunctionKeyDictation);
  lesson.Pause(1);
  lesson.Tell("commands");
  lesson.Say(lesson.Ask(" |Ну как? Всё [запомнил/и.,а]?| "_cp)
                 ? " |Это хорошо. Но если и [забуде/те.шь], то не велика беда.| "_cp
                 : " |Это не беда.| "_cp);
}

void TeachNumberRow(Lesson& lesson) {
  lesson.Tell("row");
  lesson.Instruct("practice");
  lesson.Say(" |Тогда вперёд.| "_cp);
  lesson.Practise(kDigits);
  lesson.Tell("dictation");
  lesson.Examine(kNumberDictation);
}

void TeachArrows(Lesson& lesson) {
  lesson.Tell("cursor");
  lesson.Instruct("first practice");
  lesson.Say(" |Тогда вперёд.| "_cp);
  // Stays on for both practices. The settings keep their values until set again, so the hints are
  // turned off by hand afterwards.
  lesson.Settings().FingerHints = true;
  lesson.Practise(kArrows);
  lesson.Instruct("second practice");
  lesson.Say(" |Тогда вперёд!| "_cp);
  lesson.Practise(kArrows);
  lesson.Settings().FingerHints = false;
  lesson.Say(
      lesson.Ask(" |Ну как? Рука устала?| "_cp)
          ? " |Это хорошо!| |Значит {и} добросовестно [потрудил/ись.ся,ась] над упражнением.| "_cp
          : " |Значит {и} не [переусердствовал/и.,а].| "_cp);
  lesson.Instruct("dictation");
  lesson.Say(" |Тогда вперёд!| "_cp);
  lesson.Examine(kArrowDictation);
  lesson.Tell("menu");
  lesson.Pause(1);
  lesson.Tell("send-off");
}

// The first number is the menu line, and kExercises draws on the same numbering: sections take 2
// to 6, 8, 10 and 11, which leaves 7, 9 and 12 to the dictations. A new entry in either table
// needs a number that the other does not use.
constexpr Section kSections[] = {
    {2, "", lectures::kIntroduction, TeachIntroduction, Ending::kRunsOn, 3},
    {3, " |1. ОТРИЦАТЕЛЬНЫЕ  И  УТВЕРДИТЕЛЬНЫЕ  ОТВЕТЫ| "_cp, lectures::kAnswers, TeachAnswers},
    {4, " |2. ОБЩИЕ  СВЕДЕНИЯ  О  КЛАВИАТУРЕ| "_cp, lectures::kKeyboard, TeachByLecture},
    {5, " |3. ФОРМЫ  ДАЛЬНЕЙШЕГО  ОБУЧЕНИЯ| "_cp, lectures::kTeaching, TeachByLecture},
    {6, " |4. ФУНКЦИОНАЛЬНЫЕ  КЛАВИШИ| "_cp, lectures::kFunctionKeys, TeachFunctionKeys},
    {kNumberRowSection, " |5. ПЕРВОЕ  ЗНАКОМСТВО  С  ЦИФРОВЫМИ  КЛАВИШАМИ| "_cp,
     lectures::kNumberRow, TeachNumberRow},
    {10, " |6.  РЕГИСТРАЦИЯ  УЧЕНИКА| "_cp, lectures::kRegistration, TeachRegistration,
     Ending::kAsksToGoOn},
    {11, " |7. КЛАВИШИ  УПРАВЛЕНИЯ  КУРСОРОМ.| "_cp, lectures::kArrows, TeachArrows,
     Ending::kLeaves},
};

// RecordEarlierResults in registration.cpp repeats the second number, 4 and 5, as the result slot
// of the first two dictations, so a change here has to be made there too.
constexpr Exercise kExercises[] = {
    KeyExercise(kFunctionKeyDictation, 4, kFunctionKeys, {.key_count = kShortDictation}),
    WordExercise(kNumberDictation, 5, 1),
    KeyExercise(kArrowDictation, 7, kArrows, {.key_count = kShortDictation}),
};

}  // namespace

constexpr Script kScript{"Уроки Инструктора Тапса: знакомство и разделы с 1 по 7."_cp, kSections,
                         kExercises};

int Main(const platform::Services& services) { return RunLessonProgram(services, kScript); }

}  // namespace tutor::zv0
