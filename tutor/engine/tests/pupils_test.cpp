// The pupil's record, its two files, and the registration.
#include "platform/api/password.h"
#include "tutor/engine/tests/engine_test.h"
#include "tutor/engine/zv0/zv0.h"

namespace tutor {
namespace {

// Puts the registration program on the machine, so a test can start it by its command line and
// then look into the files it left.
class PupilsTest : public EngineTest {
 protected:
  PupilsTest() { Install("zv0", zv0::Main); }

  // A number is typed twice, since the program wants it repeated.
  static Steps NumberSteps(const std::string& number) {
    return Steps{"key Enter"} + Answer(number) + Answer(number);
  }
};

TEST(PupilRecordTest, HasItsFieldsAtTheirOffsets) {
  PupilRecord record = Pupil(0x102, "Ян", "p");
  record.address = {.informal = true, .male = false};
  record.LastMenuLine() = 60;
  record.TeacherFlag() = 1;
  record.Result(ResultKind::kWordDictation, 50) = {7, 9};
  const std::string bytes = record.Encode();
  ASSERT_EQ(bytes.size(), 1716u);
  EXPECT_EQ(bytes.substr(0, 3), "\2Ян"_cp);
  EXPECT_EQ(bytes.substr(256, 2), "\1p");
  EXPECT_EQ(bytes.substr(512, 9), std::string("\2\1\0\1<\0\0\0\xFF", 9));
  // The two halves of a score lie apart, 7 at 1112 and 9, octal 11, at 1312; the teacher's flag is
  // at 1324.
  EXPECT_EQ((std::string{bytes[1112], bytes[1312], bytes[1324]}), "\7\11\1");
  EXPECT_EQ(PupilRecord::Decode(bytes).Encode(), bytes);
}

TEST_F(PupilsTest, TheFirstStartMakesTheTeachersRecordWithAHashedPassword) {
  Run("zv0 x");
  EXPECT_EQ(disk.ReadBytes("zv.stu").size(), kPupilRecordSize);
  EXPECT_EQ(Stored(0).PupilName, "Рулик"_cp);
  EXPECT_TRUE(platform::MatchesPasswordHash("vintol", Stored(0).Password));
  // The password is set when the record is made, so the file has to go before another one can take
  // effect.
  disk.Delete("zv.stu");
  Run("set InitialRecordPassword=secret");
  Run("zv0 x");
  EXPECT_TRUE(platform::MatchesPasswordHash("secret", Stored(0).Password));
}

TEST_F(PupilsTest, AHandOverIsTakenOnceAndOnlyWhole) {
  disk.WriteBytes("zv.stu", School());
  // A rate of 41 is past the slowest, so the pupil is taken with the usual 12. A file one byte
  // short of a record brings no pupil at all. The file is gone after each case, used or not.
  const std::tuple<int, std::size_t, int, int> cases[] = {
      {20, kPupilRecordSize, 2, 20}, {41, kPupilRecordSize, 2, 12}, {20, 1715, kNone, 12}};
  for (const auto& [stored_rate, size, number, rate] : cases) {
    PupilRecord pupil = Stored(2);
    pupil.StoredSpeechRate() = stored_rate;
    disk.WriteBytes("zv.dru", pupil.Encode().substr(0, size));
    With([&](Tutor& tutor) {
      tutor.desk.LoadHandOver();
      EXPECT_EQ(tutor.CurrentPupil.RegistrationNumber, number);
      EXPECT_EQ(tutor.voice.CurrentSpeechRate(), rate);
    });
    EXPECT_FALSE(disk.Exists("zv.dru"));
  }
}

TEST_F(PupilsTest, OnlyAFirstOrABetterResultIsKept) {
  // A score is seconds and mistakes. At equal mistakes fewer seconds win, at equal seconds fewer
  // mistakes do, and speed does not make up for a mistake: 110 seconds with 4 do not beat 120 with
  // 3. Zeros mean no earlier result, so the new one is kept without a remark.
  const std::tuple<Score, Score, bool, const char*> cases[] = {
      {{120, 3}, {110, 3}, true, "Вы его улучшили"},
      {{120, 3}, {120, 2}, true, "две минуты"},
      {{120, 3}, {110, 4}, false, "Вам не удалось его улучшить"},
      {{120, 3}, {120, 3}, false, "Вам не удалось его улучшить"},
      {{0, 0}, {50, 9}, true, nullptr},
  };
  for (const auto& [old, score, kept, remark] : cases) {
    disk.WriteBytes("zv.stu", School());
    With([&](Tutor& tutor) {
      tutor.CurrentPupil = Stored(2);
      tutor.CurrentPupil.Result(ResultKind::kJumble, 8) = old;
      tutor.desk.RecordResult(8, ResultKind::kJumble, score);
    });
    // The old score was put only into the pupil in memory, so an empty score in the file shows
    // that nothing was saved.
    EXPECT_EQ(Stored(2).Result(ResultKind::kJumble, 8), kept ? score : Score{});
    if (remark) {
      EXPECT_THAT(Heard(), Said("предыдущий результат", remark));
    } else {
      EXPECT_THAT(Heard(), IsEmpty());
    }
  }
}

TEST_F(PupilsTest, ADamagedHandOverNeverOverwritesAnotherPupil) {
  disk.WriteBytes("zv.stu", School());
  // Another name or an empty one under number 3, then numbers on either side of the file: none of
  // them may change it.
  for (const PupilRecord& impostor : {Pupil(3, "Анна", "22"), Pupil(3, "", ""),
                                      Pupil(-7, "Анна", "22"), Pupil(30000, "Анна", "22")}) {
    With([&](Tutor& tutor) {
      tutor.CurrentPupil = impostor;
      tutor.desk.SavePupilRecord();
    });
    EXPECT_EQ(disk.ReadBytes("zv.stu"), School());
    EXPECT_THAT(Heard(), Said("Не удалось записать файл zv.stu"));
  }
}

TEST_F(PupilsTest, ANewcomerRegistersInTheFirstFreeSlot) {
  disk.WriteBytes("zv.stu", School());
  // "1-1" is not a number and "2" does not repeat the "1", so two of the four answers are
  // mistakes.
  const Steps number = Steps{"key Enter"} + Answer("1-1") + Answer("1") + Answer("2") + Answer("1");
  const Steps password = Steps{"key Enter", "key Esc"} + Answer("777") + Answer("777");
  const Steps girl = {"key Esc", "key Esc",   "key Esc",  "key Esc",
                      "key Esc", "key Enter", "key Enter"};
  const Steps name = Steps{"key Enter", "key A", "key Enter"} + Answer("вера") + Answer("вара") +
                     Answer("вера") + Answer("вера");
  EXPECT_EQ(Run("zv0 10", number + password + girl + name + Steps{"key Esc"}), kExitGoOn);

  EXPECT_THAT(Heard(), Said("минус в середине числа", "Ошибка", "Плохо", "Очень хорошо",
                            "моя ученица", "брудершафт", "знать Твоё имя", "имя моей ученицы",
                            "немного иначе", "функциональным клавишам", "по цифровому ряду",
                            "Регистрация закончена", "Если Ты желаешь откланяться"));
  EXPECT_EQ(TimesHeard("придумайте себе пароль"), 3);
  EXPECT_EQ(TimesHeard("гермофродит"), 1);
  EXPECT_EQ(Stored(1).PupilName, "Вера"_cp);
  EXPECT_TRUE(Stored(1).address.informal && !Stored(1).address.male);
  EXPECT_TRUE(platform::MatchesPasswordHash("777", Stored(1).Password));
  EXPECT_EQ(HandedOver().Password, Stored(1).Password);
  EXPECT_EQ(disk.ReadBytes("zv.stu").substr(2 * kPupilRecordSize),
            School().substr(2 * kPupilRecordSize));
}

TEST_F(PupilsTest, APasswordThatWasNeverRepeatedIsNotKept) {
  const Steps three_misses = Answer("7") + Times(3, Answer("8"));
  // Each round gives a password and misses its repeat three times; F10 then leaves while it is
  // still not confirmed.
  Run("zv0 10", NumberSteps("1") + Times(2, three_misses) + Steps{"interrupt 2 F10", "key Enter"});
  EXPECT_THAT(Heard(), Said("Повторим процедуру", "плохо усвоили", "ЦИФРОВЫМИ КЛАВИШАМИ"));
  EXPECT_EQ(HandedOver().Password, "");
  EXPECT_EQ(HandedOver().RegistrationNumber, kNone);
  EXPECT_EQ(HandedOver().LastMenuLine(), 8);

  EXPECT_EQ(Run("zv0 10", NumberSteps("1") + Answer("7") + Steps{"interrupt 2 F10", "key Enter"}),
            kExitGoOn);
  EXPECT_EQ(HandedOver().Password, "");
  EXPECT_EQ(HandedOver().RegistrationNumber, kNone);  // The first numbers carry a teacher's rights.
}

TEST_F(PupilsTest, NobodyIsRegisteredOverAFileThatCannotBeRead) {
  disk.WriteBytes("zv.stu", School());
  disk.FailWhen([](const platform::testing::FileOperation& operation) {
    const bool fails = operation.kind == operation.kRead && operation.path.ends_with("ZV.STU");
    return fails ? base::DosError::kReadFault : base::DosError::kNone;
  });
  // Were the failed read taken for an empty file, the slots would look free and the school could
  // be overwritten.
  Run("zv0 10", {"key Enter", "key Esc"});
  EXPECT_THAT(Heard(), Said("Не удалось записать файл zv.stu"));
  EXPECT_EQ(disk.ReadBytes("zv.stu"), School());
}

TEST_F(PupilsTest, ClosingTheWindowKeepsAConfirmedRegistration) {
  // The window is closed as soon as the password has been repeated, before the later questions, so
  // the record must already be in the file.
  Run("zv0 10", NumberSteps("1") + Answer("7") + Answer("7") + Steps{"close"});
  EXPECT_TRUE(PasswordMatches("7", Stored(1).Password));
}

TEST_F(PupilsTest, ARegisteredPupilMayChangeTheName) {
  disk.WriteBytes("zv.stu", School());
  // Handed a pupil who is already known, the program offers changes instead of a new number, and
  // the name goes back into record 3.
  HandOver(Stored(3));
  Run("zv0 10", Steps{"key Enter", "key Enter", "key Esc"} + Times(3, {"key Enter"}) +
                    Times(2, Answer("глеб")));
  EXPECT_THAT(Heard(),
              Said("Вы уже зарегистрированы", "Хотите изменить своё имя", "моего ученика"));
  EXPECT_EQ(Stored(3).PupilName, "Глеб"_cp);
}

}  // namespace
}  // namespace tutor
