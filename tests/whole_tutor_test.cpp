// The typing tutor with real processes: its loop, its five programs and the files between them.
#include "tutor/engine/tests/tutor_test.h"

#include "platform/testing/real_host.h"

namespace tutor {
namespace {

using platform::testing::HostRun;
using platform::testing::RealHost;

Steps Down(int lines) { return Times(lines, {"key Down"}); }

class WholeTutorTest : public ::testing::Test {
 protected:
  std::string TutorFile(const std::string& name) const {
    return host.Read(host.SystemFolder() / "TUTOR" / name);
  }

  RealHost host;
  const Steps yes = {"key Enter"};
  const Steps no = {"key Esc"};
};

TEST_F(WholeTutorTest, ANewcomerRegistersIsGreetedTheNextDayAndGetsAReportCard) {
  const Steps registration = yes + Times(2, Answer("1")) + Times(2, Answer("4711")) + no +
                             yes +                           // Not a man; a woman.
                             no +                            // The address stays formal.
                             Times(2, yes) +                 // Someone is there to type the name.
                             Times(2, Answer("вера")) + no;  // Enough for today.
  const HostRun first_day = host.Run({"TUTOR"}, Down(9) + yes + registration + no);
  EXPECT_EQ(first_day.status, 2) << first_day.output;
  EXPECT_THAT(first_day.Exits(), ElementsAre("zvmenu 1", "zv0 1", "zvmenu 2"));
  EXPECT_THAT(first_day.Heard(), Said("моя ученица", "Регистрация закончена", "До свидания"));
  EXPECT_THAT(TutorFile("zv.stu"), ::testing::AllOf(HasSubstr("Вера"), Not(HasSubstr("4711"))));

  host.Write(host.SystemFolder() / "TUTOR/ZV.DKT", "ДИКТАНТ 2\n1\nвода\n**\n");
  const Steps login = Steps{"key F2"} + Answer("1") + Answer("4711");
  const Steps dictation = yes + Steps{"type вада", "key Space", "type вода", "key Space"} + no;
  const Steps report_card = {"key F9"};
  const HostRun next_day =
      host.Run({"TUTOR"}, login + Down(5) + yes + dictation + Down(45) + yes + report_card + no);
  EXPECT_THAT(next_day.Exits(), ElementsAre("zvmenu 1", "zv1 1", "zvmenu 1", "zv2 1", "zvmenu 2"));
  EXPECT_THAT(next_day.Heard(), Said("Здравствуйте, Вера", "РЕГИСТРАЦИЯ УЧЕНИКА", "одна ошибка",
                                     "Будьте счастливы, Вера", "Выдаю табель"));
  EXPECT_THAT(TutorFile("tab.01"), HasSubstr("ИМЯ  УЧЕНИКА: Вера."));
  EXPECT_THAT(TutorFile("tab.01"), HasSubstr(" с.. Ошибок: 1.\n    ЕРАЛАШ. Не пройден."));
}

TEST_F(WholeTutorTest, TheSmallTutorGivesTheFirstOfItsShippedLessons) {
  Steps words;
  for (const std::string word : {"фыва", "олдж", "фывап", "ролджэ"}) {
    words = words + Times(3, {"type " + word, "key Space"});
  }
  const Steps pause = {"wait 5000"};
  const HostRun run = host.Run({"--cd", "C:\\TUTOR", "belvik"},
                               Down(1) + yes + yes + pause + words + no + no + yes);
  EXPECT_THAT(run.Exits(), ElementsAre("belvik 0"));
  EXPECT_THAT(run.Heard(), Said("Исходная позиция", "Урок закончен", "Ошибок не было"));
}

}  // namespace
}  // namespace tutor
