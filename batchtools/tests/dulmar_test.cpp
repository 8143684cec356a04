/*
 * Runs Dulmar and Dulmar0 on a simulated machine, feeding keys and clicks as scripted steps and
 * checking the screen, the speech, the tones and the exit code. The fixture installs both
 * programs, and a derived one does the same on a machine without speech.
 */
#include "batchtools/dulmar/dulmar.h"

#include <filesystem>

#include "platform/testing/machine_test.h"
#include "platform/testing/ordeals.h"

namespace {

using namespace platform::testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class DulmarTest : public MachineTest {
 protected:
  explicit DulmarTest(const TestMachineOptions& options = {}) : MachineTest(options) {
    Install("Dulmar", dulmar::Main);
    Install("Dulmar0", dulmar::Main0);
  }
};

TEST_F(DulmarTest, ShowsAndSpeaksTheQuestion) {
  Run("Dulmar Удалить   файл?");
  EXPECT_EQ(Row(1), " УДАЛИТЬ ФАЙЛ?");
  EXPECT_EQ(Row(2), "                    Ввод - подтверждение  ( код 1 )");
  EXPECT_EQ(Row(3), "                    Искэйп - отрицание,   ( код 0 )");
  EXPECT_THAT(Heard(), ElementsAre(" УДАЛИТЬ ФАЙЛ?    ,"));

  Run("Dulmar0 Удалить?");
  // Each run prints six lines, so the second question stands in row 7 and its codes follow in rows
  // 8 and 9.
  EXPECT_EQ(Row(8), "                    Ввод - подтверждение  ( код 0 )");
  EXPECT_EQ(Row(9), "                    Искэйп - отрицание,   ( код 1 )");
}

TEST_F(DulmarTest, AnswersGiveTheExitCodes) {
  const struct {
    std::string step;
    int code, code0;
    std::string heard;
  } kCases[] = {
      {"key Enter", 1, 0, " ДА!   ,"},
      {"click left", 1, 0, " ДА!   ,"},
      {"key Esc", 0, 1, " НЕТ!   ,"},
      {"click right", 0, 1, " НЕТ!   ,"},
      {"key Alt+X", 2, 2, " КОНЕ+Ц РАБО+Ты!   ,"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.step);
    EXPECT_EQ(Run("Dulmar0 Да?", {c.step}), c.code0);
    EXPECT_EQ(Run("Dulmar Да?", {c.step}), c.code);
    // Only the last words are compared, because Alt+X is named before it is confirmed.
    EXPECT_EQ(Heard().back(), c.heard);
  }
}

TEST_F(DulmarTest, OtherKeysAreOnlyNamed) {
  // None of these steps is an answer, so the program is still waiting when they run out and the
  // run ends with kSwitchedOff.
  EXPECT_EQ(Run("Dulmar Вопрос", {"key Space", "key Shift+Left", "mouse 1 9", "type д"}),
            kSwitchedOff);
  EXPECT_THAT(Heard(), ElementsAre(" ВОПРОС   ,", "ПР,", "Вле+во,", "Вни+з,", "Дэ,"));
}

TEST_F(DulmarTest, AKeyPressedDuringTheQuestionIsNoAnswer) {
  disk.Write("TWO.BAT", "@Dulmar Первый\n@Dulmar Второй\n");
  // The early Enter is discarded, so the next one answers the first question and Esc the second,
  // which gives 0. Had it counted, the second question would have received Enter and given 1.
  EXPECT_EQ(Run("TWO", {"interrupt 2 Enter", "key Enter", "key Esc"}), 0);
  EXPECT_THAT(Heard(), SaysInOrder({"первый", "да", "второй", "нет"}));
}

TEST_F(DulmarTest, HelpRepeatsTheQuestionUntilAKey) {
  Run("Dulmar Стереть?", {"key F1"});
  EXPECT_THAT(HeardLast(), SaysInOrder({"эф 1", "вопрос стереть", "ввод", "всего процесса"}));
  EXPECT_THAT(Tones(), ElementsAre("2000 200"));

  // Enter arrives while the help is speaking: it cuts the rest short, still leaves the closing
  // tone, and then answers the question.
  EXPECT_EQ(Run("Dulmar Стереть?", {"interrupt 3 Enter", "key Tab"}), 1);
  EXPECT_THAT(Heard(), Says("вопрос стереть да"));
  EXPECT_THAT(Tones(), ElementsAre("2000 200"));
}

TEST_F(DulmarTest, KeyPracticeNamesEvenTheAnswers) {
  // Esc and Alt+X would end the program outside the practice; here only Space leaves it, and the
  // Enter after it answers.
  EXPECT_EQ(Run("Dulmar Да?", {"key Shift+F1", "key Esc", "key Alt+X", "key Space", "key Enter"}),
            1);
  EXPECT_THAT(Heard(), SaysInOrder({"названия клавиш", "эск", "пр", "конец подсказки", "да"}));
}

TEST_F(DulmarTest, UkrainianLettersAreHeardAsThemselves) {
  Run("Dulmar Їжак ґанок?", {"key Shift+F1", "type Є", "key Esc", "key Enter"});
  // The small letters in the heard text are what replaces Ї and Ґ.
  EXPECT_THAT(Heard(), SaysInOrder({"йиЖАК гАНОК", "названия клавиш", "Укр-ЙЭ"}));
}

TEST_F(DulmarTest, OnlyTheFirstModeOptionIsRemoved) {
  // The first option is "/m7", so the later "/M2" stays in the text and no file is looked for. Two
  // blanks remain where the option stood.
  Run("Dulmar а /m7 б /M2");
  EXPECT_EQ(Row(1), " А  Б /M2");
}

TEST_F(DulmarTest, AsksAboutAFileThatWouldBeReplaced) {
  disk.Write("COPY\\NOTE.TXT", "");
  disk.Write("ROOT.TXT", "");
  // A file that can only be read must still be found, since the check opens it for reading.
  std::filesystem::permissions(disk.Root() / "ROOT.TXT", std::filesystem::perms::owner_read);
  const std::pair<std::string, std::string> kCases[] = {
      {"c:\\data\\note.txt D:\\COPY /m2", "Заменить файл NOTE.TXT?"},
      {"C:\\ROOT.TXT D:\\ /M2", "Заменить файл ROOT.TXT?"},
      {"ROOT.TXT /M2", "Заменить файл ROOT.TXT?"},
  };
  for (const auto& [arguments, question] : kCases) {
    // Otherwise row 1 would still show the question of the case before.
    View().screen.Clear();
    // Esc gives 1 in Dulmar0, which differs from the 0 of a run that asked nothing.
    EXPECT_EQ(Run("Dulmar0 " + arguments, {"key Esc"}), 1) << arguments;
    EXPECT_EQ(Row(1), question);
  }
}

TEST_F(DulmarTest, EndsAtOnceWhenThereIsNothingToAsk) {
  disk.Write("COPY\\NOTE.TXT", "");
  // In turn: no words, no such file in the directory, no such drive, no name, and an option in
  // front, which leaves the first word empty.
  for (const std::string arguments :
       {"", "A.TXT D:\\COPY /M2", "NOTE.TXT Q:\\ /M2", "/M2", "/M2 D:\\COPY\\NOTE.TXT D:\\COPY"}) {
    EXPECT_EQ(Run("Dulmar " + arguments), 0) << arguments;
    // Code 0 is also Dulmar's "no", so silence and an empty screen show that nothing was asked.
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(Row(1), "");
  }
}

TEST_F(DulmarTest, RandomKeysEndItOnlyWithAnAnswer) {
  const StepSource keys = RandomKeys(1, 1000, {"key Shift+F1", "key Space", "key Tab"});
  // Runs follow one another until one is switched off for want of an answer; each that ends before
  // that must give 0, 1 or 2.
  for (int code = 0; code != kSwitchedOff; code = Run("Dulmar Да?", keys)) ASSERT_LE(code, 2);
}

class SilentDulmarTest : public DulmarTest {
 protected:
  SilentDulmarTest() : DulmarTest({.speech = false}) {}
};

TEST_F(SilentDulmarTest, WorksWithoutADriver) {
  EXPECT_EQ(Run("Dulmar Да?", {"key Tab", "key Enter"}), 1);
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_THAT(Row(1), Not(IsEmpty()));
}

}  // namespace
