// The menu: starting lessons, the login, the teacher, results and report cards.
#include "platform/api/password.h"
#include "platform/testing/ordeals.h"
#include "tutor/engine/dialogue/leaving.h"
#include "tutor/engine/pupils/pupil_store.h"
#include "tutor/programs/tests/school_test.h"

namespace tutor {
namespace {

using platform::testing::FileFault;
using platform::testing::TestMachine;

class MenuTest : public SchoolTest {
 protected:
  // Overwrites one record in place: number 2 starts at 2 * kPupilRecordSize, since record 0 comes
  // first. The encoded record must have exactly that size, or the records behind it would shift.
  void Store(const PupilRecord& pupil) {
    disk.WriteBytes("zv.stu",
                    disk.ReadBytes("zv.stu").replace(pupil.RegistrationNumber * kPupilRecordSize,
                                                     kPupilRecordSize, pupil.Encode()));
  }

  const Steps as_teacher = LogIn("0", "vintol");
};

TEST_F(MenuTest, EnterLeavesTheLessonOfTheLineForTheLoop) {
  const std::pair<int, const char*> cases[] = {
      {12, "zv0.exe 12\n"},
      {13, "zv1.exe 13\nif errorlevel 1 goto mend\nzv2.exe\n:mend\n"},
      {39, "zv2.exe 39\n"}};
  for (const auto& [line, batch] : cases) {
    EXPECT_EQ(Run("zvmenu", GoToLine(line) + Steps{"key Enter"}), kExitGoOn);
    EXPECT_EQ(disk.Read("i_taps.bat"), batch);
    EXPECT_EQ(HandedOver().LastMenuLine(), line);
  }
}

TEST_F(MenuTest, F10InALectureComesBackToItsLineAndInTheMenuRepeatsNoLesson) {
  // The sixth utterance after Enter is in the lecture, and the next is the menu's greeting.
  const Steps steps = {"interrupt 6 F10", "interrupt 7 F10", "key Enter"};
  Run("TUTOR", GoToLine(4) + steps);
  // A second hearing of this lecture phrase would mean that F10 in the menu had started the old
  // lesson again. The three greetings are the first start, the return from the lecture and the
  // return after F10 in the menu.
  EXPECT_EQ(TimesHeard("совершим прогулку"), 1);
  EXPECT_EQ(TimesHeard("Вы в меню"), 3);
  EXPECT_EQ(CurrentLine(), "2.  ОБЩИЕ  СВЕДЕНИЯ  О  КЛАВИАТУРЕ.");
}

TEST_F(MenuTest, TheNextDayAPupilIsGreetedAndFindsTheirLineAndRate) {
  Run("TUTOR", LogIn("2", "22") + GoToLine(22) +
                   Steps{"key Alt+S", "key Esc", "key Esc", "key Esc", "key Enter"});
  EXPECT_THAT(Heard(), Said("Вы уже уходите", "Побудьте со мной", "До свидания, Анна"));
  // The school's file holds the password as plain text at first; the login has replaced it with a
  // hash that still matches.
  EXPECT_TRUE(platform::MatchesPasswordHash("22", Stored(2).Password));

  // The second run begins without a pupil. Its greeting, line and tempo must all come from the
  // saved record, reached after one wrong password.
  Run("TUTOR", LogIn("2", "23") + Answer("22"));
  EXPECT_THAT(Heard(), Said("Пароль указан не верно", "Здравствуйте, Анна", "ЧЕТВЁРТЫЙ РЯД"));
  EXPECT_THAT(Transcript(), Contains("tempo 17"));
}

// Tells a normal departure, where zvmenu's 2 becomes 0 for the caller, from a crash of the menu,
// which ends the whole tutor with 255.
TEST_F(MenuTest, TheTutorEnds0WhenThePupilLeavesAnd255WhenTheMenuFails) {
  constexpr int kStopped = 255;
  EXPECT_EQ(Run("TUTOR", {"key Esc", "key Enter"}), 0);
  EXPECT_THAT(Transcript(), Contains("exit zvmenu 2"));
  Install("zvmenu",
          [](const platform::Services&) -> int { throw platform::testing::ProgramCrash{}; });
  EXPECT_EQ(Run("TUTOR"), kStopped);
}

TEST_F(MenuTest, AFailedLoginOpensNoRecord) {
  // Bad numbers, a free number, too many wrong passwords and a login broken off. The last case has
  // pupil 3 logged in first: giving up on 2's password must leave nobody's record open, not even
  // 3's.
  const std::pair<Steps, const char*> cases[] = {
      {LogIn("4"), "Нет такого номера"},
      {LogIn("-1") + Answer("-5"), "Нет такого номера"},
      {LogIn("2-2"), "Нет такого номера"},
      {LogIn("1"), "Под этим номером нет ученика"},
      {LogIn("2") + Times(3, Answer("33")), "Вы забыли пароль"},
      {LogIn("3", "33") + LogIn("2") + Steps{"key Esc"}, "Введите пароль"},
  };
  for (const auto& [steps, words] : cases) {
    // F7 needs an open record, so its refusal shows that none was opened.
    Run("zvmenu", steps + Steps{"key F7"});
    EXPECT_THAT(Heard(), Said(words, "Вы не зарегистрированы"));
  }
  // F10 in the middle of a login must not hand over the number that was typed but not yet
  // confirmed by a password.
  EXPECT_EQ(Run("zvmenu", LogIn("0") + Steps{"interrupt 2 F10", "key Enter"}), kExitGoOn);
  EXPECT_EQ(HandedOver().RegistrationNumber, kNone);
}

TEST_F(MenuTest, ResultsStandBesideTheLinesAndOnTheReportCard) {
  PupilRecord anna = Stored(2);
  anna.Result(ResultKind::kKeyDictation, 4) = {65, 3};
  anna.Result(ResultKind::kWordDictation, 5) = {3001, 1};
  anna.Result(ResultKind::kWordDictation, 23) = {70, 0};
  // The menu has sixty lines, so the stored 77 points past its end and the login has to cope with
  // it.
  anna.LastMenuLine() = 77;
  Store(anna);
  Run("TUTOR", LogIn("2", "22") + Steps{"key F9", "key F7"} + GoToLine(9) +
                   Steps{"key Ins", "key Enter", "key Esc", "key Up", "key Up"});
  EXPECT_THAT(Heard(), Said("Выдаю табель в файле tab.02", "снял", "осталось34"));
  EXPECT_EQ(CurrentLine(), "КЛАВИШНЫЙ  ДИКТАНТ. 1 м. 5 с.. Ошибок: 3.");

  const std::vector<std::string> card = base::Split(disk.Read("tab.02"), '\n');
  ASSERT_EQ(card.size(), 66u);
  EXPECT_EQ(card[2], "ИМЯ  УЧЕНИКА: Анна.");
  EXPECT_EQ(card[12], "     ЧИСЛОВОЙ  ДИКТАНТ. Не пройден.");
  // 70 seconds become 1 minute 10 seconds, in Ukrainian on a Ukrainian line. No errors is still a
  // result, unlike the line below, which was never taken.
  EXPECT_EQ(card[61], "    СЛОВНИКОВИЙ  ДИКТАНТ. 1 хв. 10 с.. Помилок: 0.");
  EXPECT_EQ(card[62], "    ЄРАЛАШ. Не пройдений.");
}

TEST_F(MenuTest, TheNextPupilDoesNotSeeTheResultsOfTheLast) {
  // F7 shows results beside the lines for pupil 2; after the login of 3 the line must be back to
  // its bare title.
  Run("zvmenu", LogIn("2", "22") + Steps{"key F7"} + LogIn("3", "33") + GoToLine(7));
  EXPECT_EQ(CurrentLine(), "КЛАВИШНЫЙ  ДИКТАНТ.");
  EXPECT_THAT(Tones(), IsEmpty());
}

TEST_F(MenuTest, ATeacherReviewsAndRemovesPupils) {
  PupilRecord boris = Stored(3);
  boris.Result(ResultKind::kKeyDictation, 4) = {9, 1};
  Store(boris);
  // A teacher opens records without their passwords, and the results switched on with F7 for one
  // pupil stay on for the next, unlike for pupils who log in themselves.
  Run("zvmenu", as_teacher + LogIn("2") + Steps{"key F7"} + LogIn("3") + GoToLine(7));
  EXPECT_EQ(CurrentLine(), "КЛАВИШНЫЙ  ДИКТАНТ. 9 с.. Ошибок: 1.");

  // Enter confirms the removal, after which the number of the next pupil is asked. The first Esc
  // declines that question and the second leaves, without the confirmation that a pupil would get.
  EXPECT_EQ(
      Run("zvmenu", as_teacher + LogIn("2") + Steps{"key F8", "key Enter", "key Esc", "key Esc"}),
      kExitLeaveTutor);
  EXPECT_THAT(Heard(),
              Said("Исключить ученика по имени Анна", "Какой регистрационный номер", "мастер"));
  EXPECT_FALSE(Stored(2).IsRegistered());

  // For a pupil F8 does not even ask about a removal.
  Run("zvmenu", LogIn("3", "33") + Steps{"key F8"});
  EXPECT_THAT(Heard(), Not(Said("Исключить")));
}

TEST_F(MenuTest, ARemovedPupilLeavesNothingToTheNextNewcomer) {
  PupilRecord anna = Stored(2);
  anna.Result(ResultKind::kKeyDictation, 4) = {9, 1};
  Store(anna);
  // F7 before the removal sets the flag for showing results, so the last check below has something
  // to find if it is not cleared.
  const Steps removal = as_teacher + LogIn("2") + Steps{"key F7", "key F8", "key Enter", "key Esc"};
  Run("zvmenu", removal + GoToLine(10) + Steps{"key Enter"});
  // The record handed to the next lesson must be that of a nameless guest: no name, no results and
  // no flag left from Anna.
  EXPECT_EQ(HandedOver().PupilName, kNamelessPupil);
  EXPECT_EQ(HandedOver().Result(ResultKind::kKeyDictation, 4).seconds, kNone);
  EXPECT_EQ(HandedOver().ResultsShownFlag(), kNone);
}

TEST_F(MenuTest, TeacherModeOutlivesALessonButNeverPassesToThePupil) {
  const Steps visit_a_lesson = GoToLine(60) + Steps{"key Enter", "key Esc"};
  // The mode has to travel through the handed-over record, since the menu is started anew after
  // the lesson. A single Esc then ends with a farewell, with no question asked.
  Run("TUTOR", as_teacher + LogIn("2") + visit_a_lesson);
  EXPECT_THAT(HeardLast(), Said("До свидания, мастер"));

  // The flag in the pupils' file must not count: logging in with her own password, Anna is asked
  // whether she is leaving, like any pupil.
  PupilRecord anna = Stored(2);
  anna.TeacherFlag() = 1;
  Store(anna);
  Run("TUTOR", LogIn("2", "22") + visit_a_lesson);
  EXPECT_THAT(HeardLast(), Said("Вы уже уходите"));
}

TEST_F(MenuTest, TheFirstNumberGivesATeachersRightsOnlyWithItsPassword) {
  // Registering in an empty school gives number 1, which carries the teacher's rights.
  const Steps registration = GoToLine(10) + Steps{"key Enter", "key Enter"};
  // A wrong number and then F10 break the registration off before a password is set.
  const Steps number_mistyped = {"type 7", "interrupt 2 F10", "key Enter"};
  // Tries F8 and then another pupil's record without the password. A teacher would get both; here
  // the password is asked for.
  const Steps pupils_tries =
      Steps{"key F8"} + LogIn("2") + Steps{"key Esc", "key Esc", "key Enter"};
  Run("TUTOR", registration + number_mistyped + pupils_tries);
  EXPECT_THAT(Heard(), Said("Ошибка! Ещё раз", "Вы в меню", "Укажите  Ваш регистрационный номер",
                            "Введите пароль", "Вы уже уходите"));
  EXPECT_THAT(Heard(), Not(Said("Исключить")));
  // Nothing may have been written for a registration that was not finished.
  EXPECT_EQ(disk.ReadBytes("zv.stu"), School());

  // A record with number 1 but without a password, handed over to the menu, must give no rights
  // either.
  HandOver(Pupil(1, "Дорогой друг", ""));
  Run("zvmenu", pupils_tries);
  EXPECT_THAT(Heard(), Said("Введите пароль", "Вы уже уходите"));
  EXPECT_FALSE(Stored(1).IsRegistered());
  // Still the plain text, as nobody has logged in as Anna here.
  EXPECT_EQ(Stored(2).Password, "22");

  const Steps number_learnt = Answer("1") + Answer("1");
  // The password is given twice, and F10 comes only after the second time, so this registration
  // counts and opens Anna's record without her password.
  const Steps password_set = Answer("55") + Steps{"type 55", "interrupt 2 F10", "key Enter"};
  Run("TUTOR", registration + number_learnt + password_set + LogIn("2") + Steps{"key Esc"});
  EXPECT_THAT(Heard(), Said("Очень хорошо", "Вы в меню", "Ученик Анна", "мастер"));
  EXPECT_TRUE(PasswordMatches("55", Stored(1).Password));
  EXPECT_TRUE(PasswordMatches("22", Stored(2).Password));
}

TEST_F(MenuTest, TheUkrainianLinesSpeakUkrainian) {
  Run("zvmenu", LogIn("2", "22") + Steps{"key F7", "key F7"} + GoToLine(57) + Steps{"key Esc"});
  EXPECT_THAT(ScreenText(), HasSubstr("Що? Годі на сьогодні?"));
}

TEST_F(MenuTest, AFullDiskIsToldAndStartsNoOldLesson) {
  disk.FailWrites();
  // The menu must stay open when the batch file cannot be written. Ending with kExitGoOn would let
  // the loop run whatever lesson an earlier batch names, so the run has to end because the steps
  // run out.
  EXPECT_EQ(Run("zvmenu", LogIn("2", "22") + Steps{"key F9", "key Down", "key Enter"}),
            kSwitchedOff);
  EXPECT_THAT(Heard(), Said("Не удалось записать файл zv.stu", "Не удалось записать файл tab.02",
                            "Не удалось записать файл i_taps.bat"));
}

// Repeats one dictation with a fault in one file operation after another. Each time zv.stu must
// hold either the complete new record or the untouched old contents, never a mixture.
TEST(PupilFileTest, StaysWholeWhicheverFileOperationFails) {
  platform::testing::FailEachFileOperation({
      .prepare =
          [](TestMachine& machine) {
            InstallTutor(machine);
            machine.Disk().Write("zv.dkt", "ДИКТАНТ 1\n2\n5\n");
            machine.Disk().WriteBytes("zv.dru", Pupil(2, "Анна", "22").Encode());
          },
      .act =
          [](TestMachine& machine) {
            machine.Run("zv0 9", {"key Enter", "wait 2000", "type 5", "key Enter", "key Esc"});
          },
      .check =
          [](TestMachine& machine, const FileFault& fault) {
            PupilRecord anna = Pupil(2, "Анна", "22");
            anna.LastMenuLine() = 9;
            anna.Result(ResultKind::kWordDictation, 5) = {3, 0};
            const std::string file = machine.Disk().ReadBytes("zv.stu");
            if (file == School().replace(2 * kPupilRecordSize, kPupilRecordSize, anna.Encode()))
              return;
            EXPECT_EQ(file, School());
            // A killed program can tell nobody, and a fault on another file may stop the lesson
            // before there is anything to save; only a fault on the pupils' file itself must be
            // reported.
            if (!fault.killed && fault.operation.path.ends_with("ZV.STU")) {
              EXPECT_THAT(machine.Heard(), Said("Не удалось записать файл zv.stu"));
            }
          },
  });
}

TEST(PupilFileTest, ARemovalHappensWholeOrTheTeacherIsTold) {
  platform::testing::FailEachFileOperation({
      .prepare =
          [](TestMachine& machine) {
            InstallTutor(machine);
            PupilRecord anna = Pupil(2, "Анна", "22");
            // The teacher's mode comes in through the handed-over record, so no login adds file
            // operations of its own.
            anna.TeacherFlag() = 1;
            machine.Disk().WriteBytes("zv.dru", anna.Encode());
          },
      .act =
          [](TestMachine& machine) {
            machine.Run("zvmenu", {"key F8", "key Enter"});
          },
      .check =
          [](TestMachine& machine, const FileFault& fault) {
            const std::string file = machine.Disk().ReadBytes("zv.stu");
            PupilRecord freed = Pupil(2, "Анна", "");
            freed.LastMenuLine() = 1;
            if (file == School().replace(2 * kPupilRecordSize, kPupilRecordSize, freed.Encode()))
              return;
            EXPECT_EQ(file, School());
            // With an early fault the menu may not learn of the teacher's mode, and then F8 asks
            // nothing. A report is due only if the removal was offered.
            if (!fault.killed && Said("Исключить").Matches(machine.Heard())) {
              EXPECT_THAT(machine.Heard(), Said("Не удалось записать файл zv.stu"));
            }
          },
  });
}

TEST_F(MenuTest, RandomKeysBreakNothing) {
  const Steps favourites = {"key Enter",     "key Enter",      "key Esc", "key Down",
                            "key PgDn",      "key F1",         "key F2",  "key F7",
                            "type 2",        "key Space",      "key Up",  "key Right",
                            "key Backspace", "interrupt 3 F10"};
  for (const char* program : {"TUTOR", "belvik"}) {
    const auto keys = platform::testing::RandomKeys(8, 600, favourites);
    // Starts the program again whenever it ends by itself, until a run ends because the keys are
    // used up. A code above kExitLeaveTutor, such as the 255 of a stopped tutor, fails the test.
    for (int code; (code = Run(program, keys)) != kSwitchedOff;) ASSERT_LE(code, kExitLeaveTutor);
  }
  // Whatever was pressed, the file must still consist of whole records.
  EXPECT_EQ(disk.ReadBytes("zv.stu").size() % kPupilRecordSize, 0u);
}

}  // namespace
}  // namespace tutor
