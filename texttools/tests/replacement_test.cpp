// QVR and QVRTALK as their user meets them.
#include "platform/testing/machine_test.h"
#include "platform/testing/ordeals.h"
#include "texttools/qvr/qvr.h"
#include "texttools/qvrtalk/qvrtalk.h"

namespace texttools {
namespace {

using namespace platform::testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The fixture and the ordeal both start from here. The table turns о into и, so an undisturbed run
// makes "кит" of "кот". The installed lumto16 speaks its own command tail, which is how the tests
// get to hear what QVRTALK hands to its speech program.
void Prepare(TestMachine& machine) {
  machine.Install("QVR", ReplacementMain);
  machine.Install("QVRTALK", TalkingReplacementMain);
  machine.Install("lumto16", [](const platform::Services& services) {
    services.speech.Speak(services.process.CommandTail());
    return 0;
  });
  machine.Disk().Write("A.TXT", "кот\n");
  machine.Disk().Write("T.MSK", "о)(*)(и)\n");
}

std::string Lines(int count, const std::string& line) {
  std::string text;
  while (count-- > 0) text += line + '\n';
  return text;
}

class ReplacementTest : public MachineTest {
 protected:
  ReplacementTest() { Prepare(*this); }

  // The last line that QVR prints.
  std::string Qvr(const std::string& tail) {
    // QVR tells of a failure by its text alone, so the exit code has to be 0 for bad parameters
    // too. A log that does not have exactly five lines gives "no banner", which matches no
    // expected message.
    EXPECT_EQ(Run("QVR " + tail + " > D:\\LOG"), 0);
    const std::vector<std::string> lines = base::SplitLines(disk.Read("D:\\LOG"));
    return lines.size() == 5 ? lines.back() : "no banner";
  }
};

TEST_F(ReplacementTest, QvrSaysWhatIsWrongWithItsParameters) {
  disk.MakeDirectory("SUB");
  // The order of the checks shows where two things are wrong: b.txt is missing and t.qvr is a bad
  // name, and the first file is what gets reported. SUB exists, but a directory given as the
  // source counts as not found, not as a bad name.
  const std::pair<std::string, std::string> cases[] = {
      {"a.txt", " Invalid command!\a"},
      {"a.exe t.msk", " bad 1st file name!\a"},
      {"книга.txt t.msk", " bad 1st file name!\a"},
      {"sub\\..\\a.txt t.msk", " bad 1st file name!\a"},
      {"ninechars.txt t.msk", " bad 1st file name!\a"},
      {"a.text t.msk", " bad 1st file name!\a"},
      {"b.txt t.qvr", " 1st file not found!\a"},
      {"sub t.msk", " 1st file not found!\a"},
      {"a.txt t.qvr", " Bad 2nd file name!\a"},
      {"a.txt *.msk", " Bad 2nd file name!\a"},
      {"a.txt u.msk", " 2nd file not found!\a"},
      {"d:\\a.txt d:t.msk", " Successfully changed."},
  };
  for (const auto& [tail, message] : cases) EXPECT_EQ(Qvr(tail), message) << tail;
}

TEST_F(ReplacementTest, QvrPutsItsOutputWhereTheOptionSays) {
  disk.Write("V1.0\\NOTES", "кот\n");
  disk.Write("RULES\\T.MSK", "т)(*)(м)\n");
  // The dot in V1.0 must not be taken for the start of an extension, since NOTES has none. In the
  // last row /O:3 changes nothing, so -o=2 stays in force and the output lands beside the table.
  const std::pair<std::string, std::string> cases[] = {
      {"", "NOTES.QVR"}, {"/O:1", "V1.0\\NOTES.QVR"}, {"/O:1 -o=2 /O:3", "RULES\\NOTES.QVR"}};
  for (const auto& [options, output] : cases) {
    Qvr("v1.0\\notes rules\\t.msk " + options);
    EXPECT_EQ(disk.Read(output), "ком\n") << options;
  }
}

TEST_F(ReplacementTest, QvrShortensRunsOfEmptyLinesOnlyOnRequest) {
  disk.Write("T.MSK", "x)(*)()\n");
  const std::string gap = Lines(300, "");
  disk.Write("A.TXT", "a \n" + gap + " \nx\nx\n");
  // With /B:1 the 300 empty lines shrink to one, while the line holding a blank is not empty and
  // stays. The two x lines become empty only through the replacement and are kept even with /b=0,
  // so runs are counted on the text before it. With /drs the blank goes first, and that line then
  // vanishes with the run.
  const std::pair<std::string, std::string> cases[] = {
      {"", "a \n" + gap + " \n\n\n"}, {"/B:1", "a \n\n \n\n\n"}, {"/b=0 /drs", "a\n\n\n"}};
  for (const auto& [options, text] : cases) {
    Qvr("A.TXT T.MSK " + options);
    EXPECT_EQ(disk.Read("A.QVR"), text) << options;
  }
}

TEST_F(ReplacementTest, ProgressIsHeardAsBeeps) {
  disk.Write("A.TXT", Lines(201, "a"));
  Qvr("A.TXT T.MSK");
  EXPECT_THAT(Tones(), ElementsAre("400 70", "400 70"));
  disk.Write("A.TXT", Lines(60, "a"));
  Run("QVRTALK A.TXT T.MSK");
  EXPECT_THAT(Tones(), ElementsAre("400 100", "400 100"));
}

TEST_F(ReplacementTest, NeitherTheInputNorTheTableIsOverwritten) {
  disk.Write("V1.0\\A.QVR", "о)(*)(и)\n");
  // With /O:2 the output would be V1.0\A.QVR, which is the table itself, so the run must fail
  // before anything is written.
  EXPECT_EQ(Qvr("A.TXT V1.0\\A.QVR /O:2"), " I/O error!\a");
  Run("QVRTALK V1.0\\A.QVR T.MSK");
  EXPECT_THAT(Heard(), Says("выходной файл не может быть создан"));
  disk.Write("V1.0\\A.TXT", "кот\n");
  // QVRTALK writes beside its source, so the output is again the table. It is spelled differently
  // here, in small letters and from the root, and the clash must still be noticed.
  Run("QVRTALK V1.0\\A.TXT \\v1.0\\a.qvr");
  EXPECT_THAT(Heard(), Says("выходной файл не может быть создан"));
  EXPECT_EQ(disk.Read("V1.0\\A.QVR"), "о)(*)(и)\n");
}

TEST_F(ReplacementTest, QvrTalkShowsAndSpeaksItsWork) {
  disk.Write("V1.0\\a.b.txt", "кот 1  \n\n");
  disk.Write("qvr.msk", "г:аоу  \n");
  // The class file defines г but not #, so the second rule matches nothing and the 1 survives for
  // the third rule to turn into 100 x. The name a.b.txt is cut at its first dot to make A.QVR, and
  // the blanks that ended the line are gone.
  disk.Write("T.MSK", "г1)(#)(г1+0)\n#1)(#)()\n1)(*)(" + std::string(100, 'x') + ")\n");
  EXPECT_EQ(Run("QVRTALK V1.0\\a.b.txt T.MSK ]"), 0);
  EXPECT_EQ(disk.Read("V1.0\\A.QVR"), "ко+т " + std::string(100, 'x') + "\n\n");
  EXPECT_THAT(Heard(), ElementsAre("/t=0 рабо+тает програ+мма заме+ны", "/t=0 заме+на вы+полнена.",
                                   "/t=0 коне+ц рабо+ты."));
  EXPECT_THAT(ScreenText(),
              HasSubstr("<<< ПРОГРАММА  ЗАМЕНЫ  >>>\n ЗАМЕНА  ВЫПОЛНЕНА.\n  КОНЕЦ  РАБОТЫ."));
}

TEST_F(ReplacementTest, QvrTalkSpeaksEachFailure) {
  disk.Write("TORN.TXT", "a\n");
  disk.FailWhen([](const FileOperation& operation) {
    using base::DosError;
    if (operation.kind == FileOperation::kWrite) return DosError::kWriteFault;
    const bool torn = operation.kind == FileOperation::kRead && operation.path == "D:\\TORN.TXT";
    return torn ? DosError::kReadFault : DosError::kNone;
  });
  // Unlike QVR, QVRTALK looks at the table first: with both files missing it names the table. A
  // file that cannot be read is reported in the same words as one that is absent. Only the last
  // row gets as far as writing, where the write fault strikes.
  const std::pair<std::string, std::string> cases[] = {
      {"", "вы не указали исходные файлы"},
      {"A.TXT", "параметры указаны неправильно"},
      {"B.TXT U.MSK", "файл замен не обнаружен"},
      {"A.TXT TORN.TXT", "файл замен не обнаружен"},
      {"B.TXT T.MSK", "исходный файл не обнаружен"},
      {"TORN.TXT T.MSK", "исходный файл не обнаружен"},
      {"A.TXT T.MSK", "сбой при записи"},
  };
  for (const auto& [tail, phrase] : cases) {
    EXPECT_EQ(Run("QVRTALK " + tail), 0);
    EXPECT_THAT(Heard(), SaysInOrder({phrase, "конец работы"}));
    EXPECT_THAT(Heard(), Not(Says("выполнена")));
  }
}

TEST_F(ReplacementTest, QvrTalkBeepsWhenItHasNoSpeechProgram) {
  disk.Delete("C:\\TALK\\LUMTO16.EXE");
  Run("QVRTALK A.TXT T.MSK");
  EXPECT_EQ(Row(2), " Файл lumto16.exe не обнаружен!");
  // Losing the speech program costs only the speech: beeps take its place and the replacement is
  // still carried out.
  EXPECT_EQ(Tones(), std::vector<std::string>(9, "400 100"));
  EXPECT_EQ(disk.Read("A.QVR"), "кит\n");
}

TEST_F(ReplacementTest, QvrTalkWarnsOfLargeFilesButUsesAllOfThem) {
  disk.Write("T.MSK", Lines(1136, "remark") + "\nг1)(#)(и0)\n");
  Run("QVRTALK A.TXT T.MSK");
  EXPECT_THAT(Heard(), Not(Says("мало памяти")));
  // Both tables have 1138 lines. This one has a remark where the other had an empty line, so it is
  // size and not the number of lines that brings the warning. The rule stands after all the
  // remarks, so "кит" proves that the table was read to its end.
  disk.Write("T.MSK", Lines(1137, "remark") + "г1)(#)(и0)\n");
  disk.Write("qvr.msk", "г:о\n");
  Run("QVRTALK A.TXT T.MSK");
  EXPECT_THAT(Heard(), SaysInOrder({"мало памяти", "мало памяти", "замена выполнена"}));
  EXPECT_EQ(disk.Read("A.QVR"), "кит\n");
}

TEST(ReplacementOrdealTest, NoFailurePassesForSuccess) {
  for (const std::string program : {"QVR", "QVRTALK"}) {
    FailEachFileOperation({
        .prepare = Prepare,
        .act = [&](TestMachine& machine) { machine.Run(program + " A.TXT T.MSK"); },
        .check =
            [](TestMachine& machine, const FileFault& fault) {
              EXPECT_EQ(machine.Disk().Read("A.TXT"), "кот\n");
              const std::string screen = machine.ScreenText();
              // A program may get over a fault and report success, but then the output has to be
              // complete. The source must be unchanged in either case.
              if (base::Contains(screen, "Successfully") || base::Contains(screen, "ВЫПОЛНЕНА")) {
                EXPECT_EQ(machine.Disk().Read("A.QVR"), "кит\n");
              } else if (!fault.killed && fault.operation.path.starts_with("D:")) {
                // An error message is demanded only if the program lived to print it and the fault
                // hit drive D:, where the texts and tables are.
                EXPECT_THAT(screen, HasSubstr("!\n"));
              }
            },
    });
  }
}

}  // namespace
}  // namespace texttools
