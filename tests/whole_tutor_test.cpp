// The typing tutor with real processes: its loop, its five programs and the files between them.
#include "tutor/engine/tests/tutor_test.h"

#include <fstream>
#include <iterator>

#include "platform/testing/real_host.h"
#include "tutor/engine/pupils/pupil_store.h"

namespace tutor {
namespace {

using platform::testing::HostRun;
using platform::testing::RealHost;

// Down(9) is nine separate presses of the key.
Steps Down(int lines) { return Times(lines, {"key Down"}); }

// Runs the tutor's programs on a real host and reads back the files they leave on its C: drive.
// gtest builds the fixture anew for each test, so no pupil file passes from one test to another,
// but the runs within one test share the host and its files.
class WholeTutorTest : public ::testing::Test {
 protected:
  std::string TutorFile(const std::string& name) const {
    return host.Read(host.SystemFolder() / "TUTOR" / name);
  }
  std::filesystem::path PupilFile() const { return host.SystemFolder() / "TUTOR" / "zv.stu"; }
  // Records lie end to end from number 0, so pupil 2 starts at byte 2 * kPupilRecordSize. The file
  // must reach that offset, since substr throws when it starts past the end.
  PupilRecord StoredPupil(int number) const {
    std::ifstream file(PupilFile(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    return PupilRecord::Decode(std::string_view(bytes).substr(number * kPupilRecordSize));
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
  EXPECT_EQ(first_day.status, 0) << first_day.output;
  // ElementsAre wants exactly these exits in this order. In these runs zvmenu's 1 is followed by
  // another program, and its 2 ends the run.
  EXPECT_THAT(first_day.Exits(), ElementsAre("zvmenu 1", "zv0 1", "zvmenu 2"));
  EXPECT_THAT(first_day.Heard(), Said("моя ученица", "Регистрация закончена", "До свидания"));
  // The name was typed in lower case and is stored with a capital. The password must not stand in
  // the file as it was typed.
  EXPECT_THAT(TutorFile("zv.stu"), ::testing::AllOf(HasSubstr("Вера"), Not(HasSubstr("4711"))));

  // The dictation has to be in place before the second run, which reads it from the same host.
  host.Write(host.SystemFolder() / "TUTOR/ZV.DKT", "ДИКТАНТ 2\n1\nвода\n**\n");
  // Number 1 is the first pupil, as record 0 is the teacher's. The password is the one typed twice
  // on the first day.
  const Steps login = Steps{"key F2"} + Answer("1") + Answer("4711");
  // The first word differs from the dictated one in a single letter, which makes the one error
  // expected below both in the speech and in tab.01.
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

TEST_F(WholeTutorTest, ANewcomerWhoLeavesBeforeChoosingAPasswordIsNoTeacher) {
  host.Run({"TUTOR"}, no + yes);  // Makes the pupil file with the teacher's record.
  const PupilRecord teacher = StoredPupil(0);
  // Replaces the whole file: the teacher at 0, a record without name or password at 1, a
  // registered pupil at 2. The stream is a temporary, so it is closed at the end of this
  // statement, before the host runs again.
  std::ofstream(PupilFile(), std::ios::binary)
      << teacher.Encode() + Pupil(1, "", "").Encode() + Pupil(2, "Мария", "22").Encode();

  const Steps registration = Down(9) + yes + yes + Steps{"type 7", "interrupt 2 F10", "key Enter"};
  // Gives number 2 but presses Esc instead of a password, so the pupil's name must not be heard.
  const Steps tries = Steps{"key F2", "type 2", "key Enter", "key Esc", "key F8"} + no + yes;
  const HostRun run = host.Run({"TUTOR"}, registration + tries);
  EXPECT_THAT(run.Exits(), ElementsAre("zvmenu 1", "zv0 1", "zvmenu 2"));
  EXPECT_THAT(run.Heard(), Said("Ошибка! Ещё раз", "Укажите  Ваш регистрационный номер",
                                "Введите пароль", "Вы уже уходите"));
  EXPECT_THAT(run.Heard(), Not(Said("Ученик Мария")));
  EXPECT_FALSE(StoredPupil(1).IsRegistered());
  // A registration that is broken off must leave the records around it as they were, with their
  // passwords still matching.
  EXPECT_TRUE(PasswordMatches("22", StoredPupil(2).Password));
  EXPECT_TRUE(PasswordMatches("vintol", StoredPupil(0).Password));
}

TEST_F(WholeTutorTest, TheSmallTutorGivesTheFirstOfItsShippedLessons) {
  Steps words;
  for (const std::string word : {"фыва", "олдж", "фывап", "ролджэ"}) {
    // Each of the four words is typed three times, every one ended by a space: twelve in all.
    words = words + Times(3, {"type " + word, "key Space"});
  }
  const Steps pause = {"wait 5000"};
  // Started by itself and not through TUTOR, so one exit is the whole list.
  const HostRun run = host.Run({"--cd", "C:\\TUTOR", "belvik"},
                               Down(1) + yes + yes + pause + words + no + no + yes);
  EXPECT_THAT(run.Exits(), ElementsAre("belvik 0"));
  EXPECT_THAT(run.Heard(), Said("Исходная позиция", "Урок закончен", "Ошибок не было"));
}

}  // namespace
}  // namespace tutor
