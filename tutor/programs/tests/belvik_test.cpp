// The small tutor, on lessons written by hand.
#include "tutor/engine/dialogue/leaving.h"
#include "tutor/programs/tests/school_test.h"

namespace tutor {
namespace {

class BelvikTest : public SchoolTest {
 protected:
  // Wraps the body as lesson 1 of a fresh wb.dkt. Down moves from the heading to that lesson, the
  // first Enter chooses it and the second agrees to start.
  int Lesson(const std::string& body, const Steps& steps) {
    disk.Write("wb.dkt", "Уроки\nурок 1 Проба\n1\n" + body + "\n**\n");
    return Run("belvik", Steps{"key Down", "key Enter", "key Enter"} + steps);
  }

  static Steps Word(const std::string& word) { return {"type " + word, "key Space"}; }
};

TEST_F(BelvikTest, AnItemIsTypedRightSoManyTimesInARow) {
  const Steps leave = {"key Esc", "key Esc", "key Enter"};
  // Two right answers, a wrong one, then three right: the error restarts the count, so the first
  // two do not help towards the three in a row.
  EXPECT_EQ(
      Lesson("Повтор=3\nда", Times(2, Word("да")) + Word("ад") + Times(3, Word("да")) + leave),
      kExitFinished);
  EXPECT_THAT(Heard(), Said("1 Проба", "начать урок", "Ошибка", "Теперь верно", "Урок закончен",
                            "одна ошибка", "Повторить урок", "Выйти из программы"));
}

TEST_F(BelvikTest, OptionsSetThePaceAndBadOnesDoNoHarm) {
  const Steps halting = Steps{"type д", "wait 3000"} + Word("а");
  // Four answers for three items. A slow word passes under the rejected РИТМ=7, is refused once
  // under РИТМ=1 and must be typed again quickly, and passes again under РИТМ=0.
  Lesson("ПАУЗА=1-2\nПОВТОР=x\nРИТМ=7\nда\nРИТМ=1\nда\nРИТМ=0\nда",
         halting + halting + Word("да") + halting);
  EXPECT_THAT(Heard(), Said("минус в середине", "Это не число", "Нужно быстрее", "Ошибок не было"));
  EXPECT_EQ(TimesHeard("Нужно"), 1);
}

TEST_F(BelvikTest, EveryMinusThatThePupilTypesIsDictated) {
  Lesson("10-3=7;\n-5\nТу-154", Word("10-3=7;") + Word("-5") + Word("Ту-154"));
  EXPECT_THAT(Heard(), platform::testing::SaysInOrder(
                           {"10 минус 3 равно 7", "минус 5", "ту минус 154", "Ошибок не было"}));
}

TEST_F(BelvikTest, BeepsTellWhenToListenAndWhenToType) {
  // The words between underscores are listened to, not typed, so the steps type only да.
  Lesson("_\nраз\n_\n_\nдва\n_\nда\nнет", Word("да"));
  EXPECT_EQ(Tones().size(), 5u + 10u);
}

TEST_F(BelvikTest, AfterAHintTheWordIsTypedAfresh) {
  // The letters typed before F1 are dropped: going on with the rest of the word would not do, and
  // starting again counts as no error.
  Lesson("вода", Steps{"type во", "key F1"} + Word("вода"));
  EXPECT_THAT(Heard(), Said("Десятая в основном ряду", "Нажимается правым", "Ошибок не было"));
}

TEST_F(BelvikTest, F10HandsOverAGuestAndMakesNoPupilFile) {
  disk.Delete("zv.stu");
  // The interruption is set before F1, so F10 falls on the first utterance after it, the help
  // title.
  EXPECT_EQ(Run("belvik /?", {"interrupt 1 F10", "key F1"}), kExitGoOn);
  EXPECT_THAT(Heard(), Said("Бельвик", "СПРАВКА"));
  PupilRecord guest;
  guest.StoredSpeechRate() = 12;
  EXPECT_EQ(disk.ReadBytes("zv.dru"), guest.Encode());
  EXPECT_FALSE(disk.Exists("zv.stu"));
}

TEST_F(BelvikTest, AFileWithoutLessonsIsTold) {
  // A file with a heading alone yields one menu line, which is fewer than the two needed.
  disk.Write("wb.dkt", "УРОКИ\n");
  EXPECT_EQ(Run("belvik"), kExitFinished);
  EXPECT_THAT(Heard(), Said("не отредактирован"));
  disk.Delete("wb.dkt");
  EXPECT_EQ(Run("belvik"), kExitFinished);
  EXPECT_THAT(Heard(), Said("Отсутствует файл с текстами уроков"));
}

}  // namespace
}  // namespace tutor
