// What one run leaves to the next, and what a run comes through.
#include "filemanager/tests/manager_test.h"
#include "platform/testing/ordeals.h"

namespace filemanager {
namespace {

using platform::testing::FileFault;
using platform::testing::TestMachine;
using namespace std::string_literals;

// The root holds nothing but ДОМ, so Enter as the first key opens it, and Tab and Down then reach
// НОТА.
class StateTest : public ManagerTest {
 protected:
  StateTest() { Make({"ДОМ\\ЛИСТ", "ДОМ\\НОТА", "ДОМ\\САД\\"}); }
};

// F4 ends the first run for an action, so the second one carries on and names just the file. БУКВА
// sorts ahead of НОТА, so a remembered line number would not be enough to find it. Alt+X says
// goodbye and clears the screen, and the run after that announces the directory again.
TEST_F(StateTest, TheNextRunFindsTheFileByNameAndAnnouncesOnlyAfterAGoodbye) {
  Start({"Enter Tab Down F4"});
  Make({"БУКВА"});
  Start({"Alt+X"});
  EXPECT_THAT(Heard(), ElementsAre(" ФАЙЛ  ,", " НОТА   ,", " ДОСВИДА+НИЯ!   ,"));
  EXPECT_EQ(ScreenText().find_first_not_of('\n'), std::string::npos);
  Start();
  EXPECT_THAT(Heard(), Says("каталог Ди дом файл нота"));
}

// The offsets are fixed, since a later run reads the same bytes. Text is stored as a length byte
// and then the characters, one byte each: D:\ДОМ takes 6. The closing mark at 6C3h is 1 + 8 bytes
// and ends the record at 1740.
TEST_F(StateTest, TheRecordKeepsItsLayout) {
  Start({"Enter Tab Down Shift+F7", "type я", "Enter F4"});
  const std::string record = disk.ReadBytes(kStatePath);
  ASSERT_EQ(record.size(), 1740u);
  EXPECT_EQ(record.substr(0, 0x0E), "\1\0\3\0\2\0\1\0\1\0\x10\2"s + "Я "_cp);
  EXPECT_EQ(record.substr(0xB9, 7), "\6D:\\ДОМ"_cp);
  EXPECT_EQ(record.substr(0x15A, 4), "\3*.*");
  EXPECT_EQ(record.substr(0x25A, 2), "\0\1"s);
  EXPECT_EQ(record.substr(0x622, 4), "\3|я|"_cp);
  EXPECT_EQ(record.substr(0x6C3), "\x08ZL_VANT2");
}

TEST_F(StateTest, ADamagedRecordCountsAsNone) {
  const std::string sound = EncodeState({.CurrentDir = "D:\\ДОМ"_cp});
  const auto with = [&](std::size_t offset, char byte) {
    return std::string(sound).replace(offset, 1, 1, byte);
  };
  for (const std::string& record : {sound.substr(0, 1739), with(0x6CB, '1'), with(0x02, 0),
                                    with(0x05, 0x80), with(0x0A, 121), with(0x0B, 13)}) {
    disk.WriteBytes(kStatePath, record);
    Start();
    EXPECT_EQ(CursorLine(), "ДОМ\\");
  }
  // A bad value at this offset does not cost the whole record: the run still opens in ДОМ, and the
  // menu starts on an entry that exists.
  disk.WriteBytes(kStatePath, with(0x06, 99));
  Start({"F10"});
  EXPECT_THAT(Heard(), SaysInOrder({"подкаталог сад", "меню снять все метки"}));
}

// The saved directory is on D:, but the fallback is the root of C:, where the program lives.
TEST_F(StateTest, ADirectoryThatHasGoneLeadsToTheProgramsDrive) {
  disk.WriteBytes(kStatePath, EncodeState({.StateCode = 3, .CurrentDir = "D:\\GONE"}));
  Start();
  EXPECT_THAT(Heard(), Says("каталог Си"));
  EXPECT_THAT(Row(10), HasSubstr("│C:\\ "));
}

// Speech turned off with Alt+Z must stay off after F4, because the next run continues the same
// session. Alt+X closes the session, silently here, and the run after it speaks again.
TEST_F(StateTest, SpeechStaysOffBetweenActionsButNotAfterAGoodbye) {
  Start({"Alt+Z F4"});
  EXPECT_THAT(Heard().back(), HasSubstr("Вы+КЛЮЧЕН"));
  Start({"Down Alt+X"});
  EXPECT_THAT(Heard(), IsEmpty());
  Start();
  EXPECT_THAT(Heard(), Says("каталог"));
}

TEST_F(StateTest, ANewRateOutlastsContinuousReadingAndTheRun) {
  Start({"Alt+Q Alt+Q X Alt+A", "wait 900", "Ctrl+F1 Esc Alt+X"});
  EXPECT_THAT(Tones(), ElementsAre("1333 60", "1349 60", "1349 60", "1333 60", "500 200"));
  EXPECT_THAT(Heard(), Says("темп речи 15"));
  EXPECT_THAT(Transcript(), testing::Contains(testing::StartsWith("tempo")).Times(2));
  EXPECT_EQ(SavedState().SpeechRate, 15);

  // At the ends of the range, 0 and 120, a further step in the same direction changes nothing and
  // does not wrap around.
  for (const auto& [rate, key] : {std::pair{0, "Alt+Q"}, {120, "Alt+A"}}) {
    disk.WriteBytes(kStatePath, EncodeState({.SpeechRate = rate, .CurrentDir = "D:"}));
    Start({key, "wait 900", "Alt+X"});
    EXPECT_EQ(SavedState().SpeechRate, rate);
  }
}

// The run is cut off with no Alt+X, after F7, yet both the record and the mark list must reach the
// disk.
TEST_F(StateTest, ClosingTheWindowKeepsThePlaceAndTheMarks) {
  Start({"Enter Tab Down Ins F7", "close"});
  EXPECT_EQ(SavedState().FileName, "НОТА "_cp);
  EXPECT_EQ(Marks(), "D:\\ДОМ\\НОТА \n");
}

// Too little memory for the lists ends the run by itself, with the same code 33 that Alt+X gives.
TEST(ManagerMemoryTest, WithoutMemoryForThePanelsTheRunEnds) {
  TestMachine machine({.free_memory = 9000});
  machine.Install("ZL_VANT", Main);
  EXPECT_EQ(machine.Run("ZL_VANT"), 33);
  EXPECT_THAT(machine.Heard(), Says("нет памяти для списка файлов нет памяти для списка файлов"));
}

// Here there is enough to show the panels but not to sort, mark or open a menu. Each refusal is
// spoken and the manager goes on, so the run ends only when the keys run out.
TEST(ManagerMemoryTest, WithLittleMemoryThePanelsWorkUnsortedAndWithoutMenus) {
  TestMachine machine({.free_memory = 18400});
  machine.Disk().Write("A", "");
  EXPECT_EQ(machine.Run(Main, KeySteps({"Ins F10 Up Enter"})), kSwitchedOff);
  EXPECT_THAT(machine.Heard(), SaysInOrder({"нет памяти для списка файлов", "сортировка невозможна",
                                            "переполнен", "нет памяти", "нет памяти"}));
}

// The operation is repeated with a failure at each file operation in turn. The record must be
// readable every time. A batch file, if present, must be complete to its last lines; if there is
// none, the marks must be untouched and the failure spoken, unless the run was killed.
TEST(ManagerFaultTest, NoFaultLeavesAFileHalfWrittenOrUsesMarksUpForNothing) {
  const std::string no_marks = "СПИСОК_ФАЙЛОВ: \n";
  const std::string old_marks = no_marks + "D:\\A \n";
  const auto prepare = [&](TestMachine& machine) {
    machine.Disk().Write("A", "");
    machine.Disk().Write(kMarksPath, old_marks);
    machine.Disk().WriteBytes(kStatePath, EncodeState({.CurrentDir = "D:"}));
  };
  const auto act = [](TestMachine& machine) {
    machine.Run(Main, KeySteps({"Shift+Ins F6 Enter"}));
  };
  const auto check = [&](TestMachine& machine, const FileFault& fault) {
    auto& disk = machine.Disk();
    EXPECT_TRUE(DecodeState(disk.ReadBytes(kStatePath)));
    if (disk.Exists(kBatchPath)) {
      EXPECT_THAT(disk.Read(kBatchPath), testing::EndsWith(":MEnd\nCD C:\\\n\n"));
      EXPECT_THAT(disk.Read(kMarksPath), testing::AnyOf(old_marks, no_marks));
    } else {
      EXPECT_EQ(disk.Read(kMarksPath), old_marks);
      EXPECT_TRUE(fault.killed || testing::Value(machine.Heard(), Says("невозможжно записать")));
    }
  };
  platform::testing::FailEachFileOperation({prepare, act, check});
}

// Both lists already hold an old path, so a batch written before them, or after a failed write,
// would pack the wrong files. The batch may exist only once both are new: the marked file goes to
// F$, and SUB goes to D$ as D:\SUB\*.*.
TEST(ManagerFaultTest, TheArchiverIsNeverSentToAnOlderList) {
  const auto prepare = [](TestMachine& machine) {
    machine.Disk().Write("A", "");
    machine.Disk().Write("SUB\\B", "");
    for (const char* list : {"C:\\TALK\\F$", "C:\\TALK\\D$"})
      machine.Disk().Write(list, "D:\\OLD\n");
  };
  const auto act = [](TestMachine& machine) {
    machine.Run(Main, KeySteps({"Ins Tab Ins Shift+F9", "type z", "Enter Enter"}));
  };
  const auto check = [](TestMachine& machine, const FileFault& fault) {
    auto& disk = machine.Disk();
    if (disk.Exists(kBatchPath)) {
      EXPECT_EQ(disk.Read("C:\\TALK\\F$"), "D:\\A\n");
      EXPECT_EQ(disk.Read("C:\\TALK\\D$"), "D:\\SUB\\*.*\n");
    } else {
      EXPECT_TRUE(fault.killed || testing::Value(machine.Heard(), Says("невозможжно записать")));
    }
  };
  platform::testing::FailEachFileOperation({prepare, act, check});
}

TEST_F(StateTest, RandomKeysAlwaysLeaveAUsableState) {
  MakeNumbered(20);
  const auto keys = platform::testing::RandomKeys(
      1, 3000, KeySteps({"Enter Enter Esc Tab Down Ins F2 F7 Shift+F7 F9 F10 Ctrl+W Del Alt+4"}));
  // Any other result means that the manager ended by itself, and the next run must be able to
  // start from the record it left.
  while (Run("ZL_VANT", keys) != kSwitchedOff) {
    ASSERT_TRUE(DecodeState(disk.ReadBytes(kStatePath)));
    // The keys may have deleted or renamed the program itself.
    Install("ZL_VANT", Main);
  }
}

}  // namespace
}  // namespace filemanager
