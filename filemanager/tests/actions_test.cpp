// What the commands do to the files at once, and what they leave to the batch file.
#include <filesystem>

#include "filemanager/tests/manager_test.h"
#include "platform/testing/linux_tree.h"

namespace filemanager {
namespace {

// The step lists below count on this tree. The directories are DOC and V1.COM, with the cursor
// starting on DOC, and Tab leads to the files A.TXT, ARC, RUN.BAT and RUN.EXE. So "Down Enter
// Enter" goes into V1.COM and opens the ARC there, while "Tab Down" stands on the ARC of the root.
// Another name in the tree shifts the targets of these steps.
class ActionsTest : public ManagerTest {
 protected:
  ActionsTest() { Make({"A.TXT", "ARC", "RUN.BAT", "RUN.EXE", "DOC\\B.TXT", "V1.COM\\ARC"}); }
};

const std::string kHead = "CLS\nC:\nCD C:\\TALK\n:M1\n";
// "if errorlevel 2" is true for 2 and for anything above it, so this check has to stand before the
// one for 1. In the other order an abandoned command would be taken for a retry.
const std::string kAbandonCheck = "if errorlevel 2 goto MErrEnd\n";

// The lines after the command of one marked item. Retry(1) gives the check for 2, then "if
// errorlevel 1 goto M1", which runs the same item again, then the label ":M2", where the next item
// begins. The label M1 itself comes from the head of the batch, so the calls have to be numbered
// from 1 without gaps.
std::string Retry(int item) {
  return kAbandonCheck + "if errorlevel 1 goto M" + std::to_string(item) + "\n:M" +
         std::to_string(item + 1) + "\n";
}

// The two endings of a batch. The normal path jumps over the abandoned text to MEndOK, an
// errorlevel of 2 or more lands on MErrEnd, and both meet at MEnd, where the batch changes to the
// root of C:. Either text may be empty, and each text that is given must bring its own line end.
std::string Tail(const std::string& abandoned, const std::string& done = "Varnesh ГОТОВО!\n") {
  return "goto MEndOK\n:MErrEnd\n" + abandoned + "goto MEnd\n:MEndOK\n" + done +
         ":MEnd\nCD C:\\\n\n";
}

// Item numbers run on through directories and files. In the Shift+F6 case DOC is item 1 and is
// followed by Retry(1), and A.TXT is item 2 and is followed by Retry(2), although a different
// batch moves each of them. The archive cases name a list instead: F$ when a file is marked, D$
// when a directory is.
TEST_F(ActionsTest, EachActionWritesItsBatchFileAndEndsWithItsCode) {
  const struct {
    Steps steps;
    int code;
    // Written without the ECHO OFF that all the batches share; the comparison below puts it in
    // front.
    std::string batch;
  } kCases[] = {
      {{"Alt+X"}, 33, "echo ДО СВИДАНИЯ!\n"},
      {{"Tab Enter"}, 1, "call C:\\TALK\\ENTER.BAT A.TXT  D: C:\\TALK C:\\ D: C:\n"},
      {{"Tab Down Down Enter"}, 0, "CALL D:\\RUN.BAT\n"},
      {{"Tab Ctrl+PgDn Enter"}, 0, "D:\\RUN.EXE\n"},
      {{"Down Enter Enter"}, 1, "call C:\\TALK\\ENTER.BAT ARC  D:\\V1.COM C:\\TALK C:\\ D: C:\n"},
      {{"F4"}, 1, "call C:\\TALK\\EDITOR.BAT A.TXT  D: C:\\TALK C:\\ D: C:\n"},
      {{"Shift+F4", "type x.txt", "Enter"}, 1, "call C:\\TALK\\EDITOR.BAT  x.txt\n"},
      {{"F3", "type dir", "Enter"}, 1, "dir > C:\\TALK\\LIST \nC:\\TALK\\Tirvel.EXE\n"},
      {{"Alt+F10"},
       1,
       "call C:\\TALK\\ALT_F10.BAT A.TXT  D: C:\\TALK C:\\ D: C: > C:\\TALK\\LIST \n"
       "C:\\TALK\\Tirvel.EXE\n"},
      {{"Ctrl+F3"}, 3, kHead + "call EDITOR.BAT  LIST \n" + Tail("", "")},
      {{"Alt+L"}, 0, kHead + "call EDITOR.BAT  ZL_VANT.LST \n"},
      {{"F8 Enter Enter"}, 3, "DELTREE /Y DOC\n"},
      {{"Shift+F7", "type new", "Enter"},
       3,
       kHead + "MOVE /Y D:\\DOC D:\\new\nif not errorlevel 1 goto MEndOK \n" +
           "Dulmar Невозможно_переименовать_подкаталог_DOC !_Повторить_попытку? /M1\n" + Retry(1) +
           "Varnesh Ну, как хочешь! \n" + Tail("Varnesh Факир был пьян и фокус не удался!\n", "")},
      {{"Ins Enter Ins Esc F6 Enter"},
       11,
       kHead + "call CopyFile.bat D:\\DOC\\B.TXT D:\\ C:\\TALK B.TXT\n" + Retry(1) +
           Tail("Varnesh Копирование прервано!\n")},
      {{"Ins Tab Ins Tab Down Enter Shift+F6 Enter"},
       12,
       "CLS\n:M1\ncall C:\\TALK\\MOVEDir.bat D:\\DOC D:\\V1.COM\\DOC\n" + Retry(1) +
           "call C:\\TALK\\MOVEFILE.BAT D:\\A.TXT D:\\V1.COM C:\\TALK A.TXT\n" + Retry(2) +
           Tail("Varnesh Перенос прерван!\n")},
      {{"Ins Shift+F8 Enter"},
       13,
       "CLS \nDELTREE /Y D:\\DOC\n" + kAbandonCheck +
           "C:\\TALK\\SAY ГОТОВО!\ngoto MEnd\n:MErrEnd\nVarnesh Удаление прервано!\n:MEnd\n"},
      {{"Tab Ins Down Shift+F9 Enter Enter"},
       14,
       "CLS\nC:\\TALK\\JX C:\\TALK\\ARCHWORK.JX M D:\\ARC. @C:\\TALK\\F$  \ndel C:\\TALK\\F$ \n\n"},
      {{"Ins F9", "type z.zip", "Enter Down Down Down Enter"},
       14,
       "CLS\nC:\\TALK\\JX C:\\TALK\\ARCHWORK.JX U D:\\z.zip @C:\\TALK\\D$  -r -v720 \n"
       "del C:\\TALK\\D$ \n\n"},
      {{"Ins Down Enter Tab Ins Esc Ctrl+F9 Enter Enter Esc"},
       15,
       "CLS\nD:\nCD D:\\\nC:\\TALK\\JX C:\\TALK\\ArchWork.JX E D:\\V1.COM\\ARC *.*\n" +
           kAbandonCheck + Tail("Varnesh Разпаковка прервана!\n")},
      {{"Down Enter Tab Ins Esc Up Enter Ctrl+F9 Enter Enter Esc"},
       15,
       "CLS\nMD D:\\DOC\\ARC\nD:\nCD D:\\DOC\\ARC\n"
       "C:\\TALK\\JX C:\\TALK\\ArchWork.JX E D:\\V1.COM\\ARC *.*\nCD .. \n" +
           kAbandonCheck + Tail("Varnesh Разпаковка прервана!\n")},
      {{"Tab Ins Ctrl+F9 Enter Esc Enter"},
       15,
       "CLS\nD:\nCD D:\\\nC:\\TALK\\JX C:\\TALK\\ArchWork.JX X D:\\A.TXT *.*\n" + kAbandonCheck +
           Tail("Varnesh Разпаковка прервана!\n")},
  };
  for (const auto& [steps, code, batch] : kCases) {
    SCOPED_TRACE(testing::PrintToString(steps));
    EXPECT_EQ(StartAfresh(steps), code);
    EXPECT_EQ(Batch(), "ECHO OFF\n" + batch);
    // A batch that ends with Tail expects the manager to have left C: as the current drive. The
    // deletion batch has a label MEnd but no CD after it, and the one for Alt+L starts with kHead
    // but has no tail, so both expect D:.
    EXPECT_EQ(View().files.CurrentDrive(), base::Contains(batch, ":MEnd\nCD ") ? 'C' : 'D');
  }
  // Both of these are on the disk beside the batch files: the directory that the Shift+F6 case
  // moves DOC to, and the list that the F9 case hands to the archiver as @C:\TALK\D$. A marked
  // directory stands in that list as a mask for its contents.
  EXPECT_TRUE(disk.Exists("D:\\V1.COM\\DOC"));
  EXPECT_EQ(disk.Read("C:\\TALK\\D$"), "D:\\DOC\\*.*\n");
}

// Each level adds 13 characters, so the path has 2 + 11 * 13 = 145, more than the 127 that a DOS
// command line holds. A line cut at that limit would lose its last arguments, which is why the end
// of the batch is compared.
TEST_F(ActionsTest, ALineInADeepDirectoryIsWrittenWhole) {
  std::string path = "D:";
  Steps steps;
  // One Enter goes down one level. The first one works without a Down because AAAAAAAA.AAA sorts
  // before DOC, so the cursor already stands on it.
  for (int level = 0; level < 11; ++level) {
    path += "\\AAAAAAAA.AAA";
    steps.push_back("Enter");
  }
  Make({path + "\\X"});
  steps.push_back("F4");
  Start(steps);
  EXPECT_THAT(Batch(), testing::EndsWith(" X  " + path + " C:\\TALK C:\\ D: C:\n"));
}

TEST_F(ActionsTest, WhatWouldHitSomethingElseIsRefused) {
  // The case "Down Enter Down F8" needs a directory with nothing in it. EMPTY sorts between DOC
  // and V1.COM, so one Down reaches it. It has to be made before the listing below is taken.
  Make({"EMPTY\\"});
  const std::pair<Steps, std::string> kCases[] = {
      {{"Up F8"}, "край"},
      {{"Up Shift+F7"}, "край"},
      {{"Down Enter Down F8"}, "край"},
      {{"Shift+F7", "type a b", "Enter"}, "неверный путь"},
      {{"Shift+F7", "type x>a.txt", "Enter"}, "неверный путь"},
      {{"Ins F9", "type %PATH%", "Enter"}, "неверный путь"},
      {{"Shift+F4", "type Письмо Маше.txt", "Enter"}, "неверный путь"},
      {{"Shift+F4", "type a|b", "Enter"}, "неверный путь"},
      {{"Shift+F4", "type Отчёт,март.txt", "Enter"}, "неверный путь"},
      {{"Shift+F4", "type a;b.txt", "Enter"}, "неверный путь"},
      {{"Shift+F4", "type a=b.txt", "Enter"}, "неверный путь"},
      {{"Shift+F4", "type x[1].txt", "Enter"}, "неверный путь"},
      {{"Shift+F7", "type a,b", "Enter"}, "неверный путь"},
      {{"Ins Tab Up F9 Enter Enter"}, "неверный путь"},
      {{"Ins F9", "type z", "Enter Esc"}, "выход"},
      {{"F8 Enter Esc"}, "нет"},
      {{"Tab Up F8 Enter"}, "удалить невозможжно"},
      {{"Tab Shift+F7", "type arc", "Enter"}, "невозможжно переименовать файл"},
      {{"Tab Shift+F7", "type c:\\x.txt", "Enter"}, "невозможжно переименовать файл"},
      {{"Shift+F4", "type d:\\нет\\a.txt", "Enter"}, "нет такого каталога ди нет"},
      {{"Shift+F4", "type a.txt\\b.txt", "Enter"}, "нет такого каталога"},
      {{"Shift+F4", "type q:\\a.txt", "Enter"}, "нет такого диска"},
      {{"Shift+F4", "type doc", "Enter"}, "это каталог а не файл"},
      {{"Shift+F7", "type ..\\x", "Enter"}, "переименовать подкаталог"},
      {{"Shift+F7", "type c:\\x", "Enter"}, "укажите имя без пути"},
      {{"Shift+F7", "type d:x", "Enter"}, "укажите имя без пути"},
      {{"Shift+F7", "type x/y", "Enter"}, "укажите имя без пути"},
      {{"Shift+F7", "type ..", "Enter"}, "укажите имя без пути"},
      {{"F7", "type doc", "Enter"}, "невозможжно создать подкаталог"},
      {{"Shift+Ins Shift+F8 Esc"}, "и ненадо"},
  };
  const auto before = disk.List();
  for (const auto& [steps, said] : kCases) {
    SCOPED_TRACE(testing::PrintToString(steps));
    EXPECT_EQ(StartAfresh(steps), kSwitchedOff);
    // The refusal has to be the last thing said, so a command that complains and then goes on does
    // not pass.
    EXPECT_THAT(HeardLast(), Says(said));
    // The root is compared whatever directory the case ended in.
    EXPECT_EQ(disk.List("D:\\"), before);
    // A batch file left behind by a refused command would be there for the outer loop to run.
    EXPECT_FALSE(disk.Exists(kBatchPath));
  }
}

// The panel shows short names. "новая папка" becomes four letters and a tilde, and "мой отчёт.txt"
// loses its space on the way to "МОЙО~". What follows the tilde is left open here. On the Linux
// side the file keeps the name as it was typed.
TEST_F(ActionsTest, TheCursorLandsOnWhatWasMadeOrRenamed) {
  Start({"F7", "type do", "Enter"});
  EXPECT_EQ(CursorLine(), "DO\\");
  Start({"F7", "type новая папка", "Enter"});
  EXPECT_THAT(CursorLine(), testing::StartsWith("НОВА~"));
  Start({"Tab Shift+F7", "type мой отчёт.txt", "Enter"});
  EXPECT_THAT(CursorLine(), testing::StartsWith("МОЙО~"));
  EXPECT_TRUE(std::filesystem::exists(disk.Root() / "мой отчёт.txt"));
}

// Eight characters, a dot and three more are the longest name of the short form, so the batch must
// carry all twelve of them.
TEST_F(ActionsTest, ALongDirectoryNameCanBeRenamed) {
  Make({"AAAAAAAA.AAA\\"});
  EXPECT_EQ(Start({"Shift+F7", "type b", "Enter"}), 3);
  EXPECT_THAT(Batch(), HasSubstr("MOVE /Y D:\\AAAAAAAA.AAA D:\\b\n"));
}

TEST_F(ActionsTest, FilesThatCannotBeDeletedAreCountedAndStayMarked) {
  // Linux itself lets a read-only file be removed from a writable directory. The refusal that is
  // expected here therefore follows the DOS rule for read-only files, not the Linux one.
  std::filesystem::permissions(disk.Root() / "ARC", std::filesystem::perms::owner_read);
  // Shift+Ins marks all four files. Three of them go and ARC stays, so the failure is counted and
  // "готово" is still said.
  Start({"Tab Shift+Ins Shift+F8 Enter Alt+X"});
  EXPECT_THAT(Heard(), Says("удаление четырёх файлов да 1 файл удалить не удалось готово"));
  EXPECT_THAT(disk.List(), ElementsAre("ARC", "DOC", "V1.COM"));

  // This run takes up where the last one stopped: among the files, with ARC still marked. Tab
  // therefore leads to the directories and Ins marks DOC, which makes one file and one
  // subdirectory. The code is 13 because a batch is left to delete the directory.
  EXPECT_EQ(Start({"Tab Ins Shift+F8 Enter"}), 13);
  EXPECT_THAT(Heard(), Says("одново файла и одново подкаталога да 1 файл удалить не удалось"));
  // The list of marks holds the full path and a space on each line, and a directory is told from a
  // file by its closing backslash.
  EXPECT_EQ(Marks(kUsedMarksPath), "D:\\ARC \nD:\\DOC\\ \n");
}

TEST_F(ActionsTest, ACommandWhoseMarkedItemsHaveAllGoneSaysSoAndCallsNothingDone) {
  // The numbers of Enters differ with the questions that each command asks. Shift+F8 gets none:
  // its message has to come before any answer is given.
  for (const Steps& command :
       {Steps{"F6 Enter"}, Steps{"Shift+F6 Enter"}, Steps{"F9", "type z", "Enter Enter"},
        Steps{"Ctrl+F9 Enter Enter Enter"}, Steps{"Shift+F8"}}) {
    SCOPED_TRACE(testing::PrintToString(command));
    // The steps delete ARC in each round, so it is made anew for the next one.
    Make({"ARC"});
    // ARC is marked, and then deleted.
    Steps steps = {"Tab Down Ins F8 Enter"};
    steps.insert(steps.end(), command.begin(), command.end());
    EXPECT_EQ(StartAfresh(steps), kSwitchedOff);
    EXPECT_THAT(Heard(), Says("нет файла ди эй ар си"));
    EXPECT_THAT(Heard(), Not(Says("готово")));
    EXPECT_FALSE(disk.Exists(kBatchPath));
  }
}

TEST_F(ActionsTest, UnpackingOnlyDirectoriesSaysThatThereAreNoFiles) {
  EXPECT_EQ(Start({"Ins Ctrl+F9 Enter Enter Enter"}), kSwitchedOff);
  EXPECT_THAT(Heard(), Says("нет файлов"));
  EXPECT_THAT(Heard(), Not(Says("готово")));
  EXPECT_FALSE(disk.Exists(kBatchPath));
}

TEST_F(ActionsTest, TheDeletionOfMarkedItemsCountsOnlyThoseThatAreThere) {
  // A.TXT and ARC are both marked. F8 then deletes the item under the cursor, which is ARC because
  // Ins does not move the cursor. Shift+F8 finds one of its two marks gone and must speak of one
  // file, not two.
  Start({"Tab Ins Down Ins F8 Enter Shift+F8 Enter"});
  EXPECT_THAT(Heard(), SaysInOrder({"нет файла ди эй ар си", "удаление одново файла да готово"}));
  EXPECT_THAT(disk.List(), ElementsAre("DOC", "RUN.BAT", "RUN.EXE", "V1.COM"));

  // Nothing deleted is not done either.
  std::filesystem::permissions(disk.Root() / "RUN.BAT", std::filesystem::perms::owner_read);
  // RUN.BAT is now the first file, so "Tab Ins" marks it and nothing else.
  StartAfresh({"Tab Ins Shift+F8 Enter"});
  EXPECT_THAT(Heard(), Says("удаление одново файла да 1 файл удалить не удалось"));
  EXPECT_THAT(Heard(), Not(Says("готово")));
}

// The names a.txt and A.TXT differ only in case, which makes them two files on Linux, and "broken"
// is a link to nothing. The folder sorts before DOC, so the first Enter opens it. After Shift+Ins
// the last item, "kept", is unmarked again. Ctrl+F6 must then say 3 bytes, 1 + 2 with nothing
// added for the link, and three files are deleted.
TEST_F(ActionsTest, TwinsAndLinksThatLeadNowhereAreDeletedLikeOtherFiles) {
  const std::filesystem::path folder = disk.Root() / "A long name";
  platform::testing::WriteTree(
      folder, {{"a.txt", "1"}, {"A.TXT", "22"}, {"broken", "-> none"}, {"kept", "4444"}});
  Start({"Enter Shift+Ins Ctrl+PgDn Ins Ctrl+F6 Shift+F8 Enter"});
  EXPECT_THAT(Heard(), SaysInOrder({"3 байта", "трёх файлов да готово"}));
  EXPECT_THAT(platform::testing::ReadTree(folder), ElementsAre(testing::Key("kept")));
}

TEST_F(ActionsTest, AnActionWhoseFilesCannotBeWrittenSaysSoAndKeepsTheMarks) {
  // This stays in force to the end of the test. No state can be saved either, so a plain Start is
  // enough here: no marks pass from one round to the next.
  disk.FailWrites();
  for (const Steps& action : {Steps{"F6 Enter"}, Steps{"F9", "type z", "Enter Enter"}}) {
    Steps steps = {"Tab Ins"};
    steps.insert(steps.end(), action.begin(), action.end());
    // Ctrl+L speaks the number of marks. It comes after the failed action to show that the action
    // has not used them up.
    steps.push_back("Ctrl+L");
    EXPECT_EQ(Start(steps), kSwitchedOff);
    EXPECT_THAT(Heard(), SaysInOrder({"невозможжно записать", "помечен 1 файл"}));
  }
  // In the first table the same keys give 1. With no batch file to leave behind, the manager ends
  // with 33, the code that Alt+X gives.
  EXPECT_EQ(Start({"Tab Enter"}), 33);
  EXPECT_FALSE(disk.Exists(kStatePath));
}

}  // namespace
}  // namespace filemanager
