// No command, full disk or kill may cost the user a file or a text.
#include <filesystem>

#include "editor/files/file_name.h"
#include "editor/tests/editor_test.h"
#include "platform/testing/ordeals.h"

namespace editor {
namespace {

using platform::DosError;
using platform::testing::FileFault;
using platform::testing::FileOperation;
using platform::testing::TestDisk;
using ::testing::AnyOf;

class Files : public EditorTest {
 protected:
  // Gives the error to every operation of this kind whose path ends with the name, so A.TXT
  // matches D:\A.TXT and would match D:\DATA.TXT as well. kNone lets an operation go on. The
  // predicate copies kind, name and error, because it is called during later runs, when this
  // call's own arguments are gone.
  void Fail(FileOperation::Kind kind, std::string name, DosError error = DosError::kAccessDenied) {
    disk.FailWhen([=](const FileOperation& operation) {
      const bool hit = operation.kind == kind && operation.path.ends_with(name);
      return hit ? error : DosError::kNone;
    });
  }
};

// Puts the file's time one minute past its own old time, not past the present moment. Files that a
// test writes one after the other may otherwise have times too close to tell which is newer.
void MakeNewer(TestDisk& disk, std::string_view name) {
  const auto path = disk.Root() / name;
  std::filesystem::last_write_time(
      path, std::filesystem::last_write_time(path) + std::chrono::minutes(1));
}

// The stem keeps to eight letters, and a number drives out its end. LETTERS with 10 keeps six
// letters and gives LETTER10; REPORTAGE gives REPORT01 for piece 1 and REPOR100 for piece 100. A
// dot in a directory, as in V1.0, starts no extension, and the empty extension of "REPORTAGE."
// leaves no dot behind unless the new name brings its own.
TEST(FileNames, BackupsCopiesAndPiecesLieBesideTheirFile) {
  EXPECT_EQ(BackupName("..\\V1.0\\NOTES"), "..\\V1.0\\NOTES.bak");
  EXPECT_EQ(WorkCopyName("C:\\V1.0\\A.TXT"), "C:\\V1.0\\A.RAB");
  EXPECT_EQ(WorkCopyName("C:\\V1.0\\A.TXT", 2), "C:\\V1.0\\A2.RAB");
  EXPECT_EQ(WorkCopyName("D:\\LETTERS.TXT", 10), "D:\\LETTER10.RAB");
  EXPECT_EQ(PieceName("C:\\T.X\\REPORTAGE.DOC", 1), "C:\\T.X\\REPORT01.DOC");
  EXPECT_EQ(PieceName("REPORTAGE.", 100), "REPOR100");
}

TEST_F(Files, EveryLineEndIsReadAndEveryLineIsSavedInItsClosedForm) {
  // The text mixes LF, CR LF and a lone CR, which parts c from d. The byte 1A ends the text, so
  // what follows it is dropped.
  disk.WriteBytes("A.TXT",
                  "a\nb\r\n\r\n  c   \rd\t\r\n" + std::string(160, 'x') + "  \r\ne\x1Aгde");
  Edit("/F1=A.TXT", {"F9 F9"});
  // A line comes out with one blank and CR LF, whatever blanks it had: three after c become one,
  // an empty line gains one, and a tab stays before it. The line of 160 letters is the exception:
  // it loses its two blanks and gets none. The last line, e, gains the end that it lacked.
  EXPECT_EQ(disk.ReadBytes("A.TXT"),
            "a \r\nb \r\n \r\n  c \r\nd\t \r\n" + std::string(160, 'x') + "\r\ne \r\n");
}

// A text that did not fit, or whose file could not be opened or read, must not go back under its
// old name, since that would cut the file down to what was loaded. It can still be saved under
// another name, here B.TXT.
TEST_F(Files, AFileThatWasReadInPartIsNeverOverwritten) {
  // The first three texts each go past one limit: 2001 lines for the number of lines, 1000 lines
  // of 70 letters for the space, 161 letters for the length of a line. The last two cases have a
  // text that fits, and the fault makes the reading fail.
  const struct {
    std::string text;
    const char* complaint;
    std::optional<FileOperation::Kind> fault;
  } cases[] = {
      {Times(2001, "а\n"), "Не хватает строк"},
      {Times(1000, Times(70, "а") + '\n'), "Не хватает места"},
      {Times(2, Times(161, "а") + '\n'), "Не хватает места"},
      {"раз\n", "Невозможно прочесть файл", FileOperation::kOpen},
      {"раз\n", "Невозможно прочесть файл", FileOperation::kRead},
  };
  for (const auto& [text, complaint, fault] : cases) {
    disk.Write("A.BAK", "старое\n");

    if (fault) Fail(*fault, "A.TXT");
    // Del changes the text, F9 F9 tries the old name and is refused, and Alt+Z meets the refusal
    // again on the way out, where B.TXT is given instead. The messages must be heard in that
    // order.
    EXPECT_EQ(EditText(text, {"Del F9 F9 Ctrl+Y Alt+Z Enter Ctrl+Y", "type B.TXT", "Enter Enter"}),
              0);
    EXPECT_THAT(Heard(), SaysInOrder({complaint, "Невозможно записать файл", "Ошибка сохранения",
                                      "ошибка записи", "Записан файл"}));
    EXPECT_TRUE(disk.Read("A.TXT") == text);
    EXPECT_EQ(disk.Read("A.BAK"), "старое\n");
    EXPECT_THAT(disk.List(), ElementsAre("A.BAK", "A.TXT", "B.TXT"));
    // B.TXT has to go before the next case, or the listing there could be met by this case's file.
    disk.Delete("B.TXT");
  }
}

// FailEachFileOperation hands a machine to each lambda, so this is a plain TEST without the
// fixture, and prepare has to install the editor itself.
TEST(FileOrdeal, EveryWriteLeavesTheOldFileOrTheNewOneAndAFailureIsHeard) {
  // The two rows for B.TXT differ in their answer about the file that is already there: Enter adds
  // the block, so that раз stands twice, and Esc replaces the file, so that it stands once. The
  // new text is compared as a beginning, so the T.PAR row needs just the start of the settings.
  const struct {
    const char* file;
    Steps keys;
    const char* written;
    const char* complaint;
    // The string "<missing>" serves twice: it tells prepare to leave the file out, and it is what
    // Read gives for a file that is not there, so the check can compare it like any other text.
    const char* before = "раз\n";
  } cases[] = {
      {"A.TXT", {"type я", "F9 F9"}, "яраз \n", "Невозможно записать файл"},
      // A file that is there is no copy of the text, and the copy never replaces it.
      {"A.RAB",
       {"type я", Menu(kWriteWorkCopy)},
       "яраз \n",
       "Невозможно записать файл",
       "<missing>"},
      {"B.TXT", {"Ctrl+B Ctrl+F9", "type B.TXT", "Enter Enter"}, "раз\nраз \n", "не записан"},
      {"B.TXT", {"Ctrl+B Ctrl+F9", "type B.TXT", "Enter Esc Enter"}, "раз \n", "не записан"},
      {"C:\\TALK\\COPILKA.TXT", {Menu(kAddTextToCollection)}, "раз\nраз \n", "не записан"},
      {"C:\\TALK\\T.PAR", {Menu(kWriteParamFile)}, "Резерв_1", "Невозможно записать файл"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.file);
    platform::testing::FailEachFileOperation({
        .prepare =
            [&](TestMachine& machine) {
              InstallEditor(machine);
              machine.Disk().Write("A.TXT", "раз\n");
              // The string_view makes this a comparison of letters; two char pointers would be
              // compared as addresses.
              if (row.before != std::string_view("<missing>")) {
                machine.Disk().Write(row.file, row.before);
              }
            },
        .act = [&](TestMachine& machine) { machine.Run("tarlem /F1=A.TXT", Script(row.keys)); },
        .check =
            [&](TestMachine& machine, const FileFault& fault) {
              const std::string now = machine.Disk().Read(row.file);
              // Faults in reading get a looser check. After a fault of another kind the file must
              // equal its old text or begin with the new one. After a failed open or read of this
              // very file the old text need be no more than its beginning, and after a failed read
              // of some other file the contents are not judged.
              const bool reads = fault.operation.kind == FileOperation::kOpen ||
                                 fault.operation.kind == FileOperation::kRead;
              if (!reads) {
                EXPECT_THAT(now, AnyOf(row.before, StartsWith(row.written)));
              } else if (fault.operation.path.ends_with(row.file)) {
                EXPECT_THAT(now, AnyOf(StartsWith(row.before), StartsWith(row.written)));
              }
              // A complaint is due where the file still has its old text, the fault was not in
              // reading and the editor lived to say it. If the new text is there, the save got
              // past the fault and nothing need be said.
              if (!reads && !fault.killed && now == row.before) {
                EXPECT_THAT(machine.Heard(), Says(row.complaint));
              }
            },
    });
  }
}

// The 2100 lines make a piece of 1999 and one of 101, and the name of the second, BIG02.TXT, is
// already taken by an edited file.
TEST(FileOrdeal, ASplitSparesItsSourceAndAnEditedPieceAndListsOnlyWholePieces) {
  const std::string text = Times(2100, "а \n");
  platform::testing::FailEachFileOperation({
      .prepare =
          [&](TestMachine& machine) {
            InstallEditor(machine);
            machine.Disk().Write("BIG.TXT", text);
            machine.Disk().Write("BIG02.TXT", "правка\n");
          },
      .act =
          [](TestMachine& machine) {
            machine.Run("tarlem", Script({"Alt+F9", "type BIG.TXT", "Enter F9 F9"}));
          },
      .check =
          [&](TestMachine& machine, const FileFault&) {
            auto& disk = machine.Disk();
            EXPECT_TRUE(disk.Read("BIG.TXT") == text);
            EXPECT_EQ(disk.Read("BIG02.TXT"), "правка\n");
            EXPECT_FALSE(disk.Exists("BIG02.BAK"));
            // The list is the sign that the split got through, so where it exists BIG01.TXT must
            // be whole. A fault may prevent the list, and then BIG01.TXT is not judged.
            if (disk.Exists("список_для_BIG.TXT")) {
              EXPECT_TRUE(disk.Read("BIG01.TXT") == Times(1999, "а \n"));
            }
          },
  });
}

// After adds its own F9 F9 to the one in the keys, so the save is tried twice, and the second try
// must spare what the first one spared.
TEST_F(Files, AFullDiskSparesTheBackupHoweverOftenTheSaveIsTried) {
  disk.Write("A.BAK", "старое\n");
  // The fault is set before EditText writes A.TXT, so the test counts on the fixture's own Write
  // passing it by.
  disk.FailWrites();
  EXPECT_EQ(After("раз\n", {"type я", "F9 F9"}), "раз\n");
  EXPECT_EQ(disk.Read("A.BAK"), "старое\n");
  EXPECT_THAT(disk.List(), ElementsAre("A.BAK", "A.TXT"));
}

TEST_F(Files, ABackupOrWorkingCopyNeverTakesAWindowsFile) {
  for (const std::string name : {"A.BAK", "A.RAB"}) {
    disk.Write(name, "своё\n");
    disk.Write("A.TXT", "раз\n");
    // Window 2 holds the file while window 1 makes its timed copy during the wait and wants a
    // backup at F9 F9. A.BAK and A.RAB are the names that A.TXT would get for these.
    Edit("/F1=A.TXT /F2=" + name, {"type я", "wait 300000", "F9 F9 Alt+X"});
    EXPECT_EQ(disk.Read(name), "своё\n");
    Edit("/F1=" + name, {"type я", "wait 300000", "Alt+X Esc"});
    EXPECT_EQ(disk.Read(name), "своё\n");
    // With Enter the user saves the text under that very name, and then the file does change.
    // Without this the checks above would also pass for an editor that wrote nothing at all.
    Edit("/F1=" + name, {"type я", "Alt+X Enter"});
    EXPECT_EQ(disk.Read(name), "ясвоё \n");
  }
}

TEST_F(Files, ANamelessTextHasAWorkingCopyUntilItIsSavedUnderAName) {
  Edit("", {"type я", "wait 300000", "Alt+X Esc"});
  // The tone 80 100 goes with a timed copy, and the wait is long enough to bring one.
  EXPECT_THAT(Tones(), Contains("80 100"));
  EXPECT_THAT(disk.Read("C:\\TALK\\NONAME1.RAB"), StartsWith("я \n"));

  // The earlier copy is kept, and the new text gets one of its own.
  Edit("", {"type ю", "wait 300000", "Alt+X"});
  EXPECT_THAT(Heard(), Says("Есть рабочая копия текста без имени NONAME1.RAB Прочесть её эф 10 "
                            "Рабочая копия Удалится когда её текст будет сохранен"));
  EXPECT_THAT(disk.Read("C:\\TALK\\NONAME1.RAB"), StartsWith("я \n"));
  // NONAME1 is taken, so a further 1 is put after the name, just as A.RAB is followed by A1.RAB.
  EXPECT_THAT(disk.Read("C:\\TALK\\NONAME11.RAB"), StartsWith("ю \n"));

  // Both in one message, the newest first; it goes once its text is saved, and the other, which
  // has not been, is not announced again in this run.
  Edit("", {Menu(kLoadWorkCopy), "Alt+X Enter", "type N.TXT", "Enter Enter"});
  EXPECT_THAT(Heard(), Says("Рабочих копий текста без имени 2 новейшая NONAME11.RAB затем "
                            "NONAME1.RAB Прочесть её эф 10 Рабочая копия Удалятся когда их текст "
                            "будет сохранен"));
  // The dot in the search keeps NONAME11.RAB out of the count, so one match means that NONAME1.RAB
  // was named in the first message and not again after the save.
  EXPECT_EQ(
      std::ranges::count_if(
          Heard(), [](const std::string& said) { return said.find("NONAME1.RAB") != said.npos; }),
      1);
  EXPECT_THAT(disk.Read("N.TXT"), StartsWith("ю \n"));
  EXPECT_FALSE(disk.Exists("C:\\TALK\\NONAME11.RAB"));
  EXPECT_THAT(disk.Read("C:\\TALK\\NONAME1.RAB"), StartsWith("я \n"));
  EXPECT_THAT(disk.List(), ElementsAre("N.TXT"));
}

// X is what each name would shrink to at its first forbidden sign. If a switch cut the name, X
// would be opened and read aloud, and F9 F9 would rewrite it with a blank before the line end,
// which the last check would notice.
TEST_F(Files, ANameThatItsSwitchWouldCutOpensNoOtherFile) {
  disk.Write("X", "другой\n");
  for (const std::string switches : {"/F1=X[1].TXT", "/F1=X,Y.TXT", "/F2=X;Y.TXT", "/F0=X?.TXT"}) {
    Edit(switches, {"Alt+1", "F9 F9", "Alt+X"});
    EXPECT_THAT(Heard(), Says("не принят неверный путь")) << switches;
    EXPECT_THAT(Heard(), Not(Says("другой"))) << switches;
  }
  EXPECT_EQ(disk.Read("X"), "другой\n");
}

// The manager could not open such a file again: "tarlem /F1=a;b.txt" is refused.
TEST_F(Files, EveryNamingDialogRefusesANameThatTheDeskRefuses) {
  const struct {
    Steps steps;
    const char* refusal;
  } cases[] = {
      {{"Alt+F9 Esc Ctrl+Y", "type X[1].TXT", "Enter"}, "Невозможно открыть файл"},
      {{Menu(kRename), "Ctrl+Y", "type a;b.txt", "Enter"}, "Невозможно назвать текст файлом"},
      {{Menu(kStartNewFile), "Esc Ctrl+Y", "type a,b.txt", "Enter"},
       "Невозможно назвать текст файлом"},
      {{Menu(kSaveAs), "Ctrl+Y", "type a;b.txt", "Enter"}, "Невозможно записать файл"},
      {{"Alt+0", Menu(kSavePocket), "Ctrl+Y", "type a=b.txt", "Enter", "Alt+1"},
       "Невозможно записать файл"},
      {{"Ctrl+B Ctrl+F9", "type a;b.txt", "Enter"}, "Блок в Файл не записан"},
      // The new name asked for after a failed save.
      {{"Alt+X Enter", "Ctrl+Y", "type a;b.txt", "Enter Esc"}, "Невозможно назвать текст файлом"},
  };
  for (const auto& [steps, refusal] : cases) {
    disk.Write("A.TXT", "раз\n");
    // With writes to A.TXT failing, the exit in the last case cannot save and has to ask for a new
    // name. The Alt+X Esc added below lets the other cases leave without a save.
    Fail(FileOperation::kWrite, "A.TXT");
    Steps all = {"type я"};
    all.insert(all.end(), steps.begin(), steps.end());
    all.push_back("Alt+X Esc");
    Edit("/F1=A.TXT", all);
    disk.Heal();
    EXPECT_THAT(Heard(), SaysInOrder({refusal, "неверный путь"})) << steps.front();
    // A refusal that is heard does not prove that nothing was made, so the disk is searched for
    // such names as well.
    for (const std::string& file : disk.List()) {
      EXPECT_EQ(file.find_first_of(";,=["), file.npos) << steps.front();
    }
  }
}

TEST_F(Files, NothingIsWrittenOverAFileThatAWindowHolds) {
  // File names are heard letter by letter: A.TXT is эй ти экс ти, and P.TXT is пи ти экс ти.
  const std::string held = "файл эй ти экс ти открыт в окне 1";
  // Writing can reach a held file by several roads: the pocket, a block or a text saved under its
  // name, and the switches /SLF and /PA. A file in the pocket is held just as one in a window is.
  const struct {
    std::string switches;
    Steps steps;
    std::vector<std::string> heard;
  } cases[] = {
      {"/F0=P.TXT",
       {Menu(kSavePocket), "Enter"},
       {"Карман записывается в файл с именем эй ти экс ти",
        "Невозможно записать файл эй ти экс ти он открыт в окне 1"}},
      {"/F0=P.TXT",
       {"Ctrl+B Ctrl+PgDn Ctrl+K Ctrl+F9", "type A.TXT", "Enter"},
       {"Блок в файл не записан " + held}},
      {"/SLF=A.TXT", {}, {"Ключ эс эл эф равно не принят " + held}},
      {"/SLF=P.TXT /F0=P.TXT",
       {},
       {"Ключ эс эл эф равно не принят файл пи ти экс ти открыт в кармане"}},
      {"/PA=A.TXT", {"Alt+Z"}, {"Ключ пи эй равно не принят " + held}},
      {"/F2=P.TXT",
       {"Alt+2", "type ю", Menu(kSaveAs), "Ctrl+Y", "type A.TXT", "Enter Alt+X Esc"},
       {"Невозможно записать файл эй ти экс ти он открыт в окне 1"}},
  };
  for (const auto& [switches, steps, heard] : cases) {
    disk.Write("P.TXT", "карман\n");
    disk.Write("A.TXT", "документ\n");
    Steps all = steps;
    all.push_back("Alt+X");
    Edit("/F1=A.TXT " + switches, all);
    EXPECT_THAT(Heard(), SaysInOrder(heard)) << switches;
    // A saved line has a blank before its end, so these exact texts show that the files were not
    // written again, even with the same words. A missing A.BAK shows that no save replaced A.TXT
    // and left a backup.
    EXPECT_EQ(disk.Read("A.TXT"), "документ\n") << switches;
    EXPECT_EQ(disk.Read("P.TXT"), "карман\n") << switches;
    EXPECT_FALSE(disk.Exists("A.BAK")) << switches;
  }
}

TEST_F(Files, NoCommandGivesAWindowTheFileOfAnother) {
  const std::string held = " он открыт в окне ";
  const struct {
    Steps steps;
    std::string heard;
    std::string first, second;  // What the files then begin with.
  } cases[] = {
      {{Menu(kRename), "Ctrl+Y", "type B.TXT", "Enter"},
       "Невозможно назвать текст файлом би ти экс ти" + held + "2",
       "первый",
       "второй\n"},
      {{Menu(kStartNewFile), "Ctrl+Y", "type B.TXT", "Enter"},
       "Невозможно назвать текст файлом би ти экс ти" + held + "2",
       "первый",
       "второй\n"},
      {{"Alt+F9 Ctrl+Y", "type B.TXT", "Enter", "type x"},
       "Невозможно открыть файл би ти экс ти" + held + "2",
       "xпервый",
       "второй\n"},
      {{"Alt+2 Alt+F9 Ctrl+Y", "type a.txt", "Enter", "type y"},
       "Невозможно открыть файл эй ти экс ти" + held + "1",
       "первый\n",
       "yвторой"},
      {{"Alt+0 Alt+F9 Ctrl+Y", "type C.TXT", "Enter", "Alt+1 Alt+F9 Ctrl+Y", "type C.TXT", "Enter",
        "type x"},
       "Невозможно открыть файл си ти экс ти он открыт в кармане",
       "xпервый",
       "второй\n"},
  };
  for (const auto& [steps, heard, first, second] : cases) {
    disk.Write("A.TXT", "первый\n");
    disk.Write("B.TXT", "второй\n");
    Steps all = steps;
    // F9 F9 saves the active window, so what was typed after a refusal shows which file that
    // window still has: x goes into A.TXT from window 1, and y into B.TXT from window 2.
    all.push_back("F9 F9 Alt+X");
    Edit("/F1=A.TXT /F2=B.TXT", all);
    EXPECT_THAT(Heard(), Says(heard)) << heard;
    // How strict the beginning is depends on the case: "первый" fits a file just saved with its
    // blank, while "второй\n" fits only one that was not written again.
    EXPECT_THAT(disk.Read("A.TXT"), StartsWith(first)) << heard;
    EXPECT_THAT(disk.Read("B.TXT"), StartsWith(second)) << heard;
  }
}

TEST_F(Files, Window2DoesNotTurnToASlotWhoseFileWindow1Holds) {
  disk.Write("A.TXT", "первый\n");
  disk.Write("B.TXT", "второй\n");
  // Thirteen empty lines put A.TXT on the fourteenth, where the settings keep the files of window
  // 2's slots.
  disk.Write("C:\\TALK\\T.PAR", Times(13, "\n") + "|A.TXT|\n");
  Edit("/F1=A.TXT /F2=B.TXT", {"type x", "Alt+2", "type y", "Alt+3", "Alt+X Enter Enter"});
  EXPECT_THAT(Heard(), Says("Невозможно открыть файл эй ти экс ти он открыт в окне 1"));
  EXPECT_THAT(disk.Read("A.TXT"), StartsWith("xпервый"));
  EXPECT_THAT(disk.Read("B.TXT"), StartsWith("yвторой"));
}

// Whatever the spelling, window 1 keeps the file, and the other is refused it at the start.
TEST_F(Files, AFileThatTheStartNamesTwiceGoesToWindow1Alone) {
  disk.Write("A.TXT", "оригинал\n");
  // L.TXT is the same file under another name, so comparing spellings alone would not find it out.
  // The system that runs the test must allow symbolic links.
  std::filesystem::create_symlink(disk.Root() / "A.TXT", disk.Root() / "L.TXT");
  for (const std::string other : {"/F2=D:\\a.txt", "/F2=.\\A.TXT", "/F2=L.TXT", "/F0=a.txt"}) {
    // The exit saves window 1 with Enter and declines the other text with Esc. If both held the
    // file, ДВА could end up in it or replace ОДИН.
    Edit("/F1=A.TXT " + other, {"type ОДИН", other.starts_with("/F0") ? "Alt+0" : "Alt+2",
                                "type ДВА", "Alt+X Enter Esc"});
    EXPECT_THAT(Heard(), Says("Невозможно открыть файл")) << other;
    EXPECT_THAT(disk.Read("A.TXT"), StartsWith("ОДИНоригинал")) << other;
    disk.Write("A.TXT", "оригинал\n");
  }
}

// The command puts the text into the collection on the disk, and the editor deletes that file as
// it leaves. Where a window has the same file open as its text, the exit leaves it there.
TEST_F(Files, TheCollectionGoesAtTheEndUnlessAWindowHoldsIt) {
  EditText("раз\n", {Menu(kAddTextToCollection), "Alt+X"});
  EXPECT_FALSE(disk.Exists("C:\\TALK\\COPILKA.TXT"));
  Edit("/F1=C:\\TALK\\COPILKA.TXT", {"type я", "F9 F9 Alt+X"});
  EXPECT_THAT(disk.Read("C:\\TALK\\COPILKA.TXT"), StartsWith("я \n"));
}

TEST_F(Files, TheSettingsAreNeverWrittenOverATextOfTheSameFile) {
  disk.Write("A.TXT", "документ\n");
  // The switch /PA names the text as the place for the settings and is refused, so Alt+Z saves the
  // text to A.TXT and the settings to the usual T.PAR.
  Edit("/F1=A.TXT /PA=A.TXT", {"type x", "Alt+Z"});
  EXPECT_EQ(disk.Read("A.TXT"), "xдокумент \n");
  EXPECT_THAT(disk.Read("C:\\TALK\\T.PAR"), HasSubstr("ULineLen"));

  // Here the usual settings file is itself the text in window 1. The text wins: the file begins
  // with the typed x, and the settings are refused with a message.
  Edit("/F1=C:\\TALK\\T.PAR", {"type x", "Alt+Z"});
  EXPECT_THAT(Heard(), SaysInOrder({"Невозможно записать файл", "он открыт в окне 1"}));
  EXPECT_THAT(disk.Read("C:\\TALK\\T.PAR"), StartsWith("x"));
}

TEST_F(Files, EachExitQuestionNamesItsFile) {
  disk.Write("A.TXT", "раз\n");
  disk.Write("B.TXT", "два\n");
  Edit("/F1=A.TXT /F2=B.TXT", {"type я", "Alt+2", "type ю", "Alt+X Esc Esc"});
  // Two changed texts bring two questions, window 1 first, and the Нет between them is the answer
  // to the first.
  EXPECT_THAT(Heard(),
              SaysInOrder({"хотите сохранить В файл эй ти экс ти вносились изменения", "Нет",
                           "хотите сохранить В файл би ти экс ти вносились изменения"}));
}

TEST_F(Files, ARelativeNameKeepsMeaningItsDirectory) {
  disk.Write("A.TXT", "раз\nтри\n");
  disk.Write("B.TXT", "два\n");
  disk.Write("V1.0\\MY.PAR", "");
  disk.Write("V1.0\\SUB\\A.TXT", "чужое\n");
  // The run starts in V1.0, so ..\A.TXT means D:\A.TXT. From SUB the same name would mean
  // V1.0\A.TXT.
  Run("cd V1.0");
  // SUB is chosen while the files are open, and Alt+3 Alt+2 makes window 2 leave ..\B.TXT and
  // return to it after the change. The saves at Alt+Z come later still, so each name must go on
  // counting from V1.0.
  Edit("/F1=..\\A.TXT /F2=..\\B.TXT /PA=MY.PAR /SLF=PLACE",
       {"type я", Menu(kChooseDirectory), "Ctrl+Y", "type SUB", "Enter Alt+3 Alt+2", "type ю",
        "Alt+Z"});
  EXPECT_EQ(disk.Read("..\\A.TXT"), "яраз \nтри \n");
  EXPECT_EQ(disk.Read("..\\A.BAK"), "раз\nтри\n");
  EXPECT_EQ(disk.Read("..\\B.TXT"), "юдва \n");
  EXPECT_THAT(disk.Read("MY.PAR"), HasSubstr("|..\\B.TXT|"));
  // PLACE holds the full name of the text, not the ..\A.TXT by which it was opened, so the name
  // means the same from every directory.
  EXPECT_EQ(disk.Read("PLACE"), "D:\\A.TXT\n     1   2\nяраз \n");
  // A name that lost its directory would have been saved over SUB\A.TXT, with a backup or a copy
  // beside it.
  EXPECT_THAT(disk.List("SUB"), ElementsAre("A.TXT"));
}

TEST_F(Files, PiecesEndBetweenParagraphsAndHoldEveryLine) {
  std::string text;
  for (int line = 1; line <= 5000; ++line) {
    text += line == 1650 ? " \n" : (line == 3400 ? "    " : "") + std::to_string(line) + " \n";
  }
  disk.Write("BIG.TXT", text);
  Edit("", {"Alt+F9", "type BIG.TXT", "Enter F9 F9"});
  // The pieces joined must give the source byte for byte, which works because the source already
  // has the blank before every line end. They hold 1649, 1750 and 1601 lines: each break comes at
  // a paragraph, before 1999 lines are full.
  EXPECT_TRUE(disk.Read("BIG01.TXT") + disk.Read("BIG02.TXT") + disk.Read("BIG03.TXT") == text);
  EXPECT_THAT(disk.Read("BIG02.TXT"), StartsWith(" \n1651 \n"));
  EXPECT_THAT(disk.Read("BIG03.TXT"), StartsWith("    3400 \n"));
  EXPECT_TRUE(disk.Read("BIG.TXT") == text);
  EXPECT_EQ(disk.Read("список_для_BIG.TXT"),
            "Список_файлов: \nBIG01.TXT \nBIG02.TXT \nBIG03.TXT \n");
}

TEST_F(Files, SplittingAgainNeverReplacesAnEditedPieceNorItsBackup) {
  // Equal lines offer no paragraph to break at, so the pieces are as long as they can be: 1999,
  // 1999 and 1002 lines.
  disk.Write("REPORTAGE.TXT", Times(5000, "строка\n"));
  const std::string split[] = {"Alt+F9 Ctrl+Y", "type REPORTAGE.TXT", "Enter"};
  // Down goes from the heading of the list to the first piece, and Alt+F9 Enter opens it; слово
  // then makes it an edited piece.
  Steps steps = {"Alt+F9", "type REPORTAGE.TXT", "Enter Down Alt+F9 Enter", "type слово", "F9 F9"};
  for (int time = 0; time < 2; ++time)
    steps.insert(steps.end(), std::begin(split), std::end(split));
  Edit("", steps);
  const std::string kept = "Файл REPORT Ноль 1 ти экс ти изменен и не заменен";
  // The first split has nothing to complain of. Each of the two later ones keeps piece 1, says so,
  // and goes on to pieces 2 and 3.
  EXPECT_THAT(Heard(), SaysInOrder({"Файл сохранен", kept, "2", "3", kept, "2", "3"}));
  EXPECT_EQ(disk.Read("REPORT01.TXT"), "словострока \n" + Times(1998, "строка \n"));
  // This backup comes from the save of слово and still has the piece as it was first split, so the
  // later splits spared it too. Pieces that a split replaces leave no backup, as REPORT03 shows.
  EXPECT_EQ(disk.Read("REPORT01.BAK"), Times(1999, "строка \n"));
  EXPECT_EQ(disk.Read("REPORT03.TXT"), Times(1002, "строка \n"));
  EXPECT_FALSE(disk.Exists("REPORT03.BAK"));
}

TEST_F(Files, ASplitThatCannotWriteAPieceStopsAndSparesTheSource) {
  // With 2500 lines the text needs two pieces. REPORT01.TXT fails at the first: its stem cut to
  // REPORT, with 01 after it, is the source's own name. BIG.TXT fails at the second, where writing
  // BIG02.TXT is denied.
  const std::string text = Times(2500, "а\n");
  Fail(FileOperation::kWrite, "BIG02.TXT");
  for (const auto& [name, why] :
       {std::pair{"REPORT01.TXT", "имя уже занято"}, std::pair{"BIG.TXT", "нет права записи"}}) {
    disk.Write(name, text);
    Edit("", {"Alt+F9", std::string("type ") + name, "Enter F9 F9"});
    // After the failed split just a part of the text is in the window, so F9 F9 must be refused; a
    // save would shorten the source.
    EXPECT_THAT(Heard(), SaysInOrder({"Невозможно создать файл", why, "Невозможно записать файл",
                                      "прочитан не полностью"}));
    EXPECT_TRUE(disk.Read(name) == text);
  }
}

TEST_F(Files, EveryWriteThatFailsSaysWhy) {
  // A write fault is heard as a lack of space and a denied access as a lack of the right to write,
  // and each command has to pass that reason on with its own complaint. The bare file names are
  // enough, since Fail compares endings.
  const struct {
    const char* file;
    DosError error;
    Steps keys;
    const char* complaint;
    const char* why;
  } cases[] = {
      {"COPILKA.TXT",
       DosError::kWriteFault,
       {"Ctrl+B", Menu(kAddBlockToCollection)},
       "Блок в Копилку не записан",
       "нет места на диске"},
      {"COPILKA.TXT",
       DosError::kAccessDenied,
       {Menu(kAddTextToCollection)},
       "Блок в Копилку не записан",
       "нет права записи"},
      {"A.RAB",
       DosError::kWriteFault,
       {"type я", Menu(kWriteWorkCopy)},
       "Невозможно записать файл",
       "нет места на диске"},
      {"B.TXT",
       DosError::kAccessDenied,
       {"Ctrl+B Ctrl+F9", "type B.TXT", "Enter"},
       "Блок в Файл не записан",
       "нет права записи"},
  };
  for (const auto& row : cases) {
    Fail(FileOperation::kWrite, row.file, row.error);
    EditText("раз\n", row.keys);
    disk.Heal();
    EXPECT_THAT(Heard(), SaysInOrder({row.complaint, row.why})) << row.file;
  }
  // The copy of a text without a name is named as it is on the disk.
  Fail(FileOperation::kWrite, "NONAME1.RAB", DosError::kWriteFault);
  Edit("", {"type я", Menu(kWriteWorkCopy)});
  EXPECT_THAT(Heard(), SaysInOrder({"Невозможно записать файл", "NONAME1", "нет места на диске"}));
}

// The refusals stay, and say why.
TEST_F(Files, ASaveThatTheEditorRefusesSaysWhy) {
  Edit("", {"type я", "F9 F9"});
  EXPECT_THAT(Heard(), SaysInOrder({"Невозможно записать файл", "у текста нет имени"}));
  // 2500 lines are too many and a line of 170 letters is too long, so both texts are read in part.
  for (const std::string& text : {Times(2500, "а\n"), Times(170, "б") + "\n"}) {
    disk.Write("A.TXT", text);
    Edit("/F1=A.TXT", {"type я", "F9 F9", "Alt+X Enter"});
    // The reason is heard twice, at F9 F9 and again when the exit tries the save.
    EXPECT_THAT(Heard(), SaysInOrder({"Невозможно записать файл", "прочитан не полностью",
                                      "ошибка записи", "прочитан не полностью"}));
    EXPECT_TRUE(disk.Read("A.TXT") == text);
  }
}

// Enter answers the question with yes. If a command did not ask, Enter would go to whatever that
// command shows, and A.TXT would keep раз without the я.
TEST_F(Files, NoCommandReplacesAChangedTextWithoutAsking) {
  for (const CommandCode code : {kOpenByMask, kOpenFromBrowser, kStartNewText, kStartNewFile,
                                 kOpenCollection, kLoadWorkCopy}) {
    EditText("раз\n", {"type я", Menu(code), "Enter"});
    EXPECT_EQ(disk.Read("A.TXT"), "яраз \n") << code;
  }
}

TEST_F(Files, ACommandThatLoadsNothingLeavesTheTextItsNameAndItsChanges) {
  disk.Write("BAD.TXT", "чужое\n");
  Fail(FileOperation::kRead, "BAD.TXT");
  // Each case stops short of a new text, for example because its dialog is left with Esc, gets an
  // empty name, or names BAD.TXT, which cannot be read.
  const Steps cases[] = {
      {Menu(kLoadWorkCopy), "Esc"},
      {Menu(kOpenCollection), "Esc"},
      {Menu(kAddTextToCollection), Menu(kOpenCollection), "Esc Esc"},
      {Menu(kOpenFromBrowser), "Esc Esc"},
      {"Alt+F9 Esc Ctrl+Y Enter"},
      {"Alt+F9 Esc F2"},
      {"Alt+F9 Esc Shift+Tab"},
      {"Alt+F9 Esc Ctrl+Y", "type BAD.TXT", "Enter"},
      {Menu(kListFilesInPocket), "Esc"},
      {Menu(kDeleteFiles), "Esc"},
  };
  // The loop takes a copy, since it adds steps. "type я" goes in front, so steps[1] is the case's
  // own first step and names it in a failure.
  for (Steps steps : cases) {
    steps.insert(steps.begin(), "type я");
    // The exit saves under whatever name the text then has, so яраз in A.TXT proves that both the
    // name and the change survived.
    steps.push_back("Alt+X Enter");
    EXPECT_EQ(EditText("раз\n", steps), 0) << steps[1];
    EXPECT_EQ(disk.Read("A.TXT"), "яраз \n") << steps[1];
  }
}

// The copy that holds `marker`, on either drive; empty if none does.
std::string CopyHolding(TestDisk& disk, std::string_view marker) {
  // A copy goes beside its text or into the program's folder. D: is searched first, and the first
  // match is given with its folder, which List leaves out of the names.
  for (const std::string folder : {"D:\\", "C:\\TALK\\"}) {
    for (const std::string& name : disk.List(folder)) {
      if (name.ends_with(".RAB") && disk.Read(folder + name).find(marker) != std::string::npos) {
        return folder + name;
      }
    }
  }
  return {};
}

// Whatever takes the place of a changed text that the user would not save, or could not, the text
// lives on in its copy, and the next opening of its file says so. The editor then leaves without a
// question: the text that took the place has no changes.
TEST_F(Files, EveryChangedTextThatLeavesItsWindowUnsavedIsKept) {
  // The name labels the case in a failure and picks the extra checks below.
  const struct {
    std::string name;
    Steps leave;
  } cases[] = {
      {"148", {"Alt+F9 Esc Ctrl+Y", "type B.TXT", "Enter"}},
      {"48", {Menu(kOpenFromBrowser), "Esc Enter"}},
      {"46", {Menu(kOpenByMask), "Esc Enter Enter"}},
      {"53", {Menu(kStartNewText), "Esc"}},
      {"76", {Menu(kStartNewFile), "Esc Ctrl+Y", "type C.TXT", "Enter"}},
      // These two leave a changed text in the window, which the exit keeps too.
      {"59", {Menu(kOpenCollection), "Esc Ctrl+Y", "type C.TXT", "Enter", "Alt+X Esc"}},
      {"52", {Menu(kLoadWorkCopy), "Esc", "Alt+X Esc"}},
  };
  for (const auto& [name, leave] : cases) {
    SCOPED_TRACE(name);
    disk.Write("B.TXT", "два\n");
    disk.Write("C:\\TALK\\COPILKA.TXT", "копилка\n");
    // ДВА is typed after the timed copy, so a copy with РАЗДВА must have been written as the text
    // left its window, not by the clock.
    Steps steps = {"type РАЗ", "wait 300000", "type ДВА"};
    steps.insert(steps.end(), leave.begin(), leave.end());
    // A case that ends with Alt+X Esc has already left the editor; the others need the exit added.
    if (steps.back() != "Alt+X Esc") steps.push_back("Alt+X");
    EXPECT_EQ(EditText("раз\n", steps), 0);
    EXPECT_EQ(disk.Read("A.TXT"), "раз\n");
    EXPECT_THAT(CopyHolding(disk, "РАЗДВАраз"), Not(IsEmpty()));
    if (name == "59") {
      EXPECT_THAT(disk.Read("C.RAB"), StartsWith("копилка"));
    } else if (name == "52") {
      // The copy that was loaded, and then not saved, is kept too.
      EXPECT_THAT(disk.Read("A.RAB"), StartsWith("РАЗраз"));
    }
    Edit("/F1=A.TXT", {"Alt+X"});
    EXPECT_THAT(Heard(), Says("Рабочая копия"));
    // Without this the next case would hear of this one's copies. In C:\TALK just the copies and
    // their record RAB.LST go, for the program's own files, such as T.MEN, are needed again.
    for (const std::string& file : disk.List()) disk.Delete(file);
    for (const std::string& file : disk.List("C:\\TALK")) {
      if (file.ends_with(".RAB") || file == "RAB.LST") disk.Delete("C:\\TALK\\" + file);
    }
  }
}

// Window 2 gives up a text that it cannot save, however the save fails; where no copy can be
// written either, the user hears it.
TEST_F(Files, Window2KeepsATextThatItCannotSaveWhenItTurnsToAnotherSlot) {
  // The slot that it turns to has no file either, and says where the text went, once in the run.
  Edit("/F1=A.TXT", {"Alt+2", "type ЗАМЕТКИ", "Alt+3 Esc", "Alt+2"});
  // NONAME2.RAB is the copy of a text without a name in window 2, as NONAME1.RAB is for window 1.
  EXPECT_THAT(Heard(),
              SaysInOrder({"у текста нет имени", "Нет",
                           "Есть рабочая копия текста без имени NONAME2.RAB", "О 3", "О 2"}));
  EXPECT_EQ(
      std::ranges::count_if(
          Heard(), [](const std::string& said) { return said.find("NONAME2.RAB") != said.npos; }),
      1);
  EXPECT_THAT(disk.Read("C:\\TALK\\NONAME2.RAB"), StartsWith("ЗАМЕТКИ"));

  disk.Write("B.TXT", "два\n");
  // D: refuses every write while C: still takes them, so B.TXT cannot be saved, but its copy finds
  // a place in C:\TALK.
  disk.FailWhen([](const FileOperation& operation) {
    const bool writes = operation.kind == FileOperation::kWrite;
    return writes && operation.path.starts_with("D:") ? DosError::kWriteFault : DosError::kNone;
  });
  EXPECT_EQ(Edit("/F1=A.TXT /F2=B.TXT", {"Alt+2", "type ДРУГОЕ", "Alt+3 Esc Esc Esc", "Alt+X"}), 0);
  disk.Heal();
  EXPECT_EQ(disk.Read("B.TXT"), "два\n");
  EXPECT_THAT(Heard(), Says("нет места на диске"));
  EXPECT_THAT(disk.Read("C:\\TALK\\B.RAB"), StartsWith("ДРУГОЕдва"));

  // Now neither drive takes a write, so the save and the copy both fail, and the message about the
  // copy is all that can tell the user.
  disk.FailWrites();
  Edit("/F1=A.TXT /F2=B.TXT", {"Alt+2", "type ТРЕТЬЕ", "Alt+3 Esc Esc Esc", "Alt+X"});
  disk.Heal();
  EXPECT_THAT(Heard(), Says("Невозможно записать файл би .RAB нет места на диске"));
}

// A kept copy is announced at every start and opening of its file until its own text is saved:
// no other text's save lets it go, nor the age of its file.
TEST_F(Files, AKeptCopyGoesOnlyWithItsOwnText) {
  // There are two ways to leave a copy behind: declining the save of a text without a name in
  // window 2, and closing the machine over a changed A.TXT.
  const Steps nameless_in_window_2 = {"Alt+2", "type МЕТКА", "Alt+X Esc"};
  const Steps changed_file = {"type МЕТКА", "close"};
  // The first run makes the copy, the second does something with another text or none, and the
  // copy must outlast it.
  const struct {
    std::string name;
    Steps keep;
    std::string other_run;
    Steps other;
    std::string copy;
  } cases[] = {
      {"pocket saved",
       nameless_in_window_2,
       "/F1=A.TXT",
       {"Alt+0 F9 F9 Alt+X"},
       "C:\\TALK\\NONAME2.RAB"},
      {"pocket asked",
       nameless_in_window_2,
       "/F1=A.TXT",
       {"Alt+0", "type п", "Alt+F9 Enter Esc Alt+X"},
       "C:\\TALK\\NONAME2.RAB"},
      {"pocket's copy",
       nameless_in_window_2,
       "/F1=A.TXT",
       {"Alt+0", Menu(kLoadWorkCopy), "Alt+X"},
       "C:\\TALK\\NONAME2.RAB"},
      {"window 2 has a file",
       nameless_in_window_2,
       "/F1=A.TXT /F2=B.TXT",
       {"Alt+X"},
       "C:\\TALK\\NONAME2.RAB"},
      {"named the file",
       changed_file,
       "/F1=B.TXT",
       {Menu(kRename), "Ctrl+Y", "type A.TXT", "Enter", "F9 F9", "Alt+X"},
       "A.RAB"},
      {"nameless saved as the file",
       changed_file,
       "",
       {"type НОВОЕ", "Alt+X Enter Ctrl+Y", "type A.TXT", "Enter Enter"},
       "A.RAB"},
      {"file touched", changed_file, "touch", {"Alt+X"}, "A.RAB"},
  };
  for (const auto& [name, keep, other_run, other, copy] : cases) {
    SCOPED_TRACE(name);
    disk.Write("B.TXT", "два\n");
    EditText("раз\n", keep);
    // The word touch is a mark here, not a switch: A.TXT is made newer than its copy, and age
    // alone must not let the copy go.
    if (other_run == "touch") {
      MakeNewer(disk, "A.TXT");
      Edit("/F1=A.TXT", other);
    } else {
      Edit(other_run, other);
    }
    EXPECT_THAT(disk.Read(copy), StartsWith("МЕТКА"));
    // The record is searched for the bare file name. A.RAB has no backslash, so rfind gives npos,
    // npos + 1 wraps round to 0, and substr takes the whole name.
    EXPECT_THAT(disk.Read("C:\\TALK\\RAB.LST"), HasSubstr(copy.substr(copy.rfind('\\') + 1)));
    Edit("/F1=A.TXT /F2=B.TXT", {"Alt+X"});
    EXPECT_THAT(Heard(), Says("Рабочая копия"));
    for (const std::string& file : disk.List()) disk.Delete(file);
    for (const std::string& file : disk.List("C:\\TALK")) {
      if (file.ends_with(".RAB") || file == "RAB.LST") disk.Delete("C:\\TALK\\" + file);
    }
  }
}

// Every copy that the record names is announced at the next start, whatever that start opens:
// the copies of one text in one message, naming the file that brings them back. A copy that the
// user was not asked about, or that is not beside its file, is named as the text leaves.
TEST_F(Files, EveryKeptCopyIsAnnouncedAtTheNextStartWhateverTheWindowsHold) {
  const struct {
    std::string name;
    Steps keep;
    std::string copy;
    std::string heard;
    // Left empty, this means that no message about changes left in a copy may be heard at the
    // exit.
    std::string on_leaving = {};
  } cases[] = {
      {"opened in window 1",
       {"Alt+F9 Ctrl+Y", "type C.TXT", "Enter", "type ПИСЬМО", "Alt+X Esc"},
       "C.RAB",
       "Рабочая копия си .RAB новее файла - ди : , си .- ти экс ти Прочесть её откройте файл эф 10 "
       "Рабочая копия Удалится когда её текст будет сохранен"},
      {"opened in slot 3",
       {"Alt+3 Alt+F9 Ctrl+Y", "type C.TXT", "Enter", "type ПИСЬМО", "Alt+X Esc"},
       "C.RAB",
       "Рабочая копия си .RAB новее файла"},
      {"changed twice",
       {"Alt+F9 Ctrl+Y", "type C.TXT", "Enter", "type ПИСЬМО", "Alt+F9 Esc Ctrl+Y", "type C.TXT",
        "Enter", "type ЕЩЁ", "Alt+X Esc"},
       "C.RAB",
       "Рабочих копий файла - ди : , си .- ти экс ти 2 новейшая си 1.RAB новее файла затем си "
       ".RAB Прочесть её откройте файл эф 10 Рабочая копия Удалятся когда их текст будет "
       "сохранен"},
      {"in the pocket, replaced by a block",
       {"Alt+0 Alt+F9 Ctrl+Y", "type C.TXT", "Enter", "type ПИСЬМО",
        "Alt+1 Ctrl+B Right Right Ctrl+K Ctrl+Ins", "Alt+X"},
       "C.RAB",
       "Рабочая копия си .RAB новее файла",
       "Изменения файла си ти экс ти остались в рабочей копии си .RAB Есть"},
      {"on a full disk",
       {"Alt+F9 Ctrl+Y", "type C.TXT", "Enter", "type ПИСЬМО", "fail", "Alt+X Enter Esc Esc"},
       "C:\\TALK\\C.RAB",
       "Рабочая копия - си : , TALK - си .RAB новее файла - ди : , си .- ти экс ти",
       "Нет Изменения файла си ти экс ти остались в рабочей копии си TALK си .RAB"},
  };
  for (const auto& [name, keep, copy, heard, on_leaving] : cases) {
    SCOPED_TRACE(name);
    disk.Write("C.TXT", "старое\n");
    Steps steps = keep;
    // The word fail is a mark, not a step. It is taken out before EditText makes a script of the
    // list, and in its place every write to D: fails for this case.
    const auto fail = std::ranges::find(steps, "fail");
    if (fail != steps.end()) {
      steps.erase(fail);
      disk.FailWhen([](const FileOperation& operation) {
        return operation.kind == FileOperation::kWrite && operation.path.starts_with("D:")
                   ? DosError::kWriteFault
                   : DosError::kNone;
      });
    }
    EditText("раз\n", steps);
    disk.Heal();
    EXPECT_THAT(Heard(),
                on_leaving.empty() ? Not(Says("остались в рабочей копии")) : Says(on_leaving));
    EXPECT_THAT(disk.Read(copy), HasSubstr("ПИСЬМО"));
    EXPECT_EQ(disk.Read("C.TXT"), "старое\n");
    // None of these starts opens C.TXT or saves its text, so each of them has to announce the copy
    // anew.
    for (const std::string switches : {"/F1=A.TXT", "", "/F1=B.TXT"}) {
      Edit(switches, {"Alt+X"});
      EXPECT_THAT(Heard(), Says(heard)) << switches;
    }
    for (const std::string& file : disk.List()) disk.Delete(file);
    for (const std::string& file : disk.List("C:\\TALK")) {
      if (file.ends_with(".RAB") || file == "RAB.LST") disk.Delete("C:\\TALK\\" + file);
    }
  }
}

// A copy that the user loads and then would not save, or could not, is kept and announced again,
// whatever takes its place; only a save of its text lets it go.
TEST_F(Files, ALoadedCopyGoesOnlyOnceItsTextIsSaved) {
  EditText("раз\n", {"type МЕТКА", "Alt+X Esc"});
  // Each way gives up the loaded copy without a save. The one that types ещё has to stay last,
  // because the check after the loop expects a copy that begins with it.
  const Steps declines[] = {
      {"Alt+X Esc"},
      {Menu(kStartNewText), "Esc", "Alt+X"},
      {Menu(kStartNewFile), "Esc Esc", "Alt+X Esc"},
      {"type ещё", "Alt+X Esc"},
  };
  for (Steps steps : declines) {
    SCOPED_TRACE(steps.front());
    steps.insert(steps.begin(), Menu(kLoadWorkCopy));
    Edit("/F1=A.TXT", steps);
    EXPECT_THAT(Heard(), Says("Рабочая копия - эй .RAB новее файла эй ти экс ти"));
    EXPECT_THAT(disk.Read("A.RAB"), HasSubstr("МЕТКАраз"));
    EXPECT_THAT(disk.Read("C:\\TALK\\RAB.LST"), HasSubstr("A.RAB"));
  }
  EXPECT_THAT(disk.Read("A.RAB"), StartsWith("ещёМЕТКАраз"));
  // The ways above decline the save; here the user wants it, and it fails when A.TXT is to be
  // created. The copy must stay for this as well.
  Fail(FileOperation::kCreate, "A.TXT");
  Edit("/F1=A.TXT", {Menu(kLoadWorkCopy), "Alt+X Enter Esc Esc"});
  disk.Heal();
  EXPECT_THAT(disk.Read("A.RAB"), StartsWith("ещёМЕТКАраз"));

  // With the fault gone the save succeeds, the copy goes with it, and the next start has nothing
  // to announce.
  Edit("/F1=A.TXT", {Menu(kLoadWorkCopy), "Alt+X Enter"});
  EXPECT_FALSE(disk.Exists("A.RAB"));
  Edit("/F1=A.TXT", {"Alt+X"});
  EXPECT_THAT(Heard(), Not(Says("Рабочая копия")));
  EXPECT_THAT(disk.Read("A.TXT"), StartsWith("ещёМЕТКАраз"));

  // The text's own copy of this run comes back as it is, and stays when the text is declined.
  Edit("/F1=A.TXT", {"type я", "wait 300000", Menu(kLoadWorkCopy), "Esc", "Alt+X Esc"});
  // A.RAB became free with the save above, so this run's copy takes that name. An A1.RAB would
  // mean that the same text had been given a second copy.
  EXPECT_EQ(disk.Read("A.RAB"), "яещёМЕТКАраз \n");
  EXPECT_FALSE(disk.Exists("A1.RAB"));
}

// A file opened in the pocket is the pocket's text until another takes its place.
TEST_F(Files, AChangedFileInThePocketIsAskedAboutAndKeptAsAWindowsIs) {
  disk.Write("B.TXT", "два\n");
  // These keys open B.TXT in the pocket and change it; each part below ends them in another way.
  const Steps open_in_pocket = {"Alt+0 Alt+F9 Ctrl+Y", "type B.TXT", "Enter", "type МЕТКА"};
  Steps steps = open_in_pocket;
  steps.push_back("Alt+X Esc");
  EXPECT_EQ(EditText("раз\n", steps), 0);
  EXPECT_THAT(Heard(), Says("хотите сохранить"));
  EXPECT_EQ(disk.Read("B.TXT"), "два\n");
  EXPECT_THAT(disk.Read("B.RAB"), StartsWith("МЕТКАдва"));

  // Without this the copy from the part above could pass for a new one.
  disk.Delete("B.RAB");
  steps = open_in_pocket;
  steps.push_back("close");
  EditText("раз\n", steps);
  EXPECT_THAT(disk.Read("B.RAB"), StartsWith("МЕТКАдва"));

  steps = open_in_pocket;
  // Leaving the pocket and coming back must not cut its tie to B.TXT: F9 F9 saves there, and
  // KARMAN.TXT, where the pocket is saved otherwise, is not made.
  steps.insert(steps.end(), {"Alt+1 Alt+0 F9 F9", "Alt+X"});
  EditText("раз\n", steps);
  EXPECT_THAT(disk.Read("B.TXT"), StartsWith("МЕТКАдва"));
  EXPECT_FALSE(disk.Exists("KARMAN.TXT"));

  // A block that takes the pocket's place lets the file go, and the pocket is the clipboard again.
  disk.Delete("B.RAB");
  steps = open_in_pocket;
  steps.insert(steps.end(), {"Alt+1 Ctrl+B Down Ctrl+K Ctrl+Ins Alt+0 F9 F9", "Alt+X"});
  EditText("раз\nтри\n", steps);
  // B.TXT still has what the part above saved, since EditText writes just A.TXT. МЕТКА is
  // therefore typed before a text that already begins with it, and the copy has it twice.
  EXPECT_EQ(disk.Read("B.TXT"), "МЕТКАдва \n");
  EXPECT_THAT(disk.Read("B.RAB"), StartsWith("МЕТКАМЕТКАдва"));
  EXPECT_THAT(disk.Read("KARMAN.TXT"), StartsWith("раз"));
}

// Window 2 keeps the file of each of its slots, though it shows one at a time.
TEST_F(Files, ASaveNeverMakesAFileThatAWindowHoldsItsBackup) {
  disk.Write("A.TXT", "раз\n");
  // Window 2 shows slot 3 when window 1 saves, so A.BAK is out of sight by then but still counts
  // as held. A.TXT is saved all the same, without a backup.
  Edit("/F1=A.TXT", {"type ИКС", "Alt+2 Alt+F9 Ctrl+Y", "type A.BAK", "Enter", "type МЕТКА",
                     "F9 F9", "Alt+3 Alt+1 F9 F9", "Alt+X"});
  EXPECT_THAT(Heard(),
              SaysInOrder({"открыт в окне 2 и не заменен резервной копией", "Файл сохранен"}));
  EXPECT_THAT(disk.Read("A.BAK"), StartsWith("МЕТКА"));
  EXPECT_THAT(disk.Read("A.TXT"), StartsWith("ИКСраз"));
}

TEST_F(Files, WhereTheProgramsFolderTakesNoRecordACopyIsRecordedBesideItself) {
  // RAB.LST in C:\TALK may be opened and read, and any other operation on it is denied, as in a
  // folder that cannot be written to.
  disk.FailWhen([](const FileOperation& operation) {
    const bool reads =
        operation.kind == FileOperation::kOpen || operation.kind == FileOperation::kRead;
    return !reads && operation.path.ends_with("TALK\\RAB.LST") ? DosError::kAccessDenied
                                                               : DosError::kNone;
  });
  EditText("раз\n", {"type МЕТКА", "close"});
  // An entry of the record joins the copy's name and the full name of its file with a bar.
  EXPECT_THAT(disk.Read("RAB.LST"), HasSubstr("A.RAB|D:\\A.TXT"));
  Edit("/F1=A.TXT", {Menu(kLoadWorkCopy), "F9 F9", "Alt+X"});
  EXPECT_THAT(Heard(), Says("Рабочая копия - эй .RAB новее файла"));
  EXPECT_THAT(disk.Read("A.TXT"), StartsWith("МЕТКАраз"));
  // The save lets go the copy and also the record beside it, which is left without an entry.
  EXPECT_THAT(disk.List(), ElementsAre("A.BAK", "A.TXT"));

  // A file of that name that is the user's own is no record.
  disk.Write("RAB.LST", "список\n");
  // The fault is still set, so the editor would again want its record in this folder, where the
  // user's own RAB.LST now stands.
  EditText("раз\n", {"type МЕТКА", "close"});
  EXPECT_EQ(disk.Read("RAB.LST"), "список\n");
}

TEST_F(Files, AnOpenedFileIsTypedIntoInInsertModeWithNothingLeftOfTheOldOne) {
  disk.Write("B.TXT", "два\n");
  // Ins turns inserting off, and Right leaves the first letter. Had the mode stayed, я would
  // replace д and give ява; had the column stayed, the result would be дява.
  EditText("раз\n", {"Ins Right Alt+F9 Ctrl+Y", "type B.TXT", "Enter", "type я", "F9 F9"});
  EXPECT_EQ(disk.Read("B.TXT"), "ядва \n");
}

// A timed copy goes where it can, is tried again at every interval, and says once that it cannot.
TEST_F(Files, ATimedCopyThatNoFolderTakesIsSaidOnceAndTriedAgainEvenPastMidnight) {
  // This Run asks a function for its steps one at a time, so the list goes through Script here,
  // and the fault can depend on how far the run has come.
  const Steps steps =
      Script({"wait 50000000", "type я", "wait 300000", "type ю", "wait 300000", "wait 300000"});
  std::size_t step = 0;
  disk.FailWhen([&](const FileOperation& operation) {
    // The counter tells how many steps have been handed out. Of the six, the fault lasts while
    // fewer than five are out, so it covers the first attempt at a copy and is lifted before the
    // end of the run.
    const bool failing = step < steps.size() - 1 && operation.kind != FileOperation::kOpen &&
                         operation.kind != FileOperation::kRead;
    // The ending .RAB takes in every folder, so the copy cannot go to C:\TALK instead.
    return failing && operation.path.ends_with(".RAB") ? DosError::kWriteFault : DosError::kNone;
  });
  disk.Write("A.TXT", "раз\n");
  Run("tarlem /F1=A.TXT /SS1", [&]() -> std::optional<std::string> {
    if (step == steps.size()) return std::nullopt;
    return steps[step++];
  });
  disk.Heal();
  const std::vector<std::string> heard = Heard();
  EXPECT_EQ(
      std::ranges::count_if(
          heard, [](const std::string& said) { return said.find("НЕВОЗМОЖНО") != said.npos; }),
      1);
  EXPECT_THAT(heard, Says("Невозможно записать файл эй .RAB нет места на диске"));
  // One tone means one copy made; the failed attempt gives none.
  EXPECT_THAT(Tones(), ElementsAre("80 100"));
  // Both letters are in the copy, though я was typed before the failed attempt and ю after it.
  EXPECT_EQ(disk.Read("A.RAB"), "яюраз \n");

  // Where the text's folder takes none, the program's folder does, as at a close.
  disk.Delete("A.RAB");
  Fail(FileOperation::kWrite, "D:\\A.RAB");
  EditText("раз\n", {"type я", "wait 300000", "Alt+X Enter"});
  disk.Heal();
  EXPECT_THAT(Tones(), Contains("80 100"));
  EXPECT_THAT(Heard(), Not(Says("Невозможно записать")));
  // The timed copy had gone to this folder, as the tone tells, and the save at the exit let it go
  // from there too.
  EXPECT_FALSE(disk.Exists("C:\\TALK\\A.RAB"));
}

// A copy of an earlier run holds a text that no file has, whatever its age.
TEST_F(Files, OnlyTheTextThatWroteACopyLetsItGoOnceItsFileHoldsIt) {
  disk.Write("B.TXT", "два\n");
  EditText("раз\n", {"type ЗАБЫТОЕ", "close"});
  // This run opens A.TXT and leaves it unchanged, so it has no claim on the copy that the closed
  // run left.
  EditText("раз\n", {"Alt+F9 Enter", "Alt+F9 Ctrl+Y", "type B.TXT", "Enter", "Alt+X"});
  EXPECT_THAT(disk.Read("A.RAB"), StartsWith("ЗАБЫТОЕраз"));
  EditText("раз\n",
           {"type я", "wait 300000", "F9 F9", "Alt+F9 Ctrl+Y", "type B.TXT", "Enter", "Alt+X"});
  // A.RAB is taken, so this run's timed copy is A1.RAB. F9 F9 puts its text into A.TXT and lets it
  // go, while ЗАБЫТОЕ is in no file and stays.
  EXPECT_EQ(disk.Read("A1.RAB"), "<missing>");
  EXPECT_THAT(disk.Read("A.RAB"), StartsWith("ЗАБЫТОЕраз"));
}

// A crash copy from before the record, from another computer or from a C:\TALK made anew: the
// record does not name it, so it is the user's file, which the editor reads but never deletes.
TEST_F(Files, ACopyThatTheRecordDoesNotNameIsAnnouncedAndLoadedButStays) {
  disk.Write("A.TXT", "старый текст\n");
  disk.Write("A.RAB", "старый текст и важная правка\n");
  // Being newer than A.TXT, the copy is announced at the start, although no record names it.
  MakeNewer(disk, "A.RAB");
  // The timed copy takes another name, and goes as a copy of this run does.
  Edit("/F1=A.TXT", {"type я", "wait 300000", "F9 F9", Menu(kLoadWorkCopy), "F9 F9", "Alt+X"});
  EXPECT_THAT(Heard(), SaysInOrder({"Рабочая копия - эй .RAB новее файла эй ти экс ти Прочесть её "
                                    "эф 10 Рабочая копия Она останется на диске",
                                    "Файл сохранен", "Файл сохранен"}));
  EXPECT_THAT(Tones(), Contains("80 100"));
  // The first F9 F9 saves я with the old text; the second saves the loaded copy and turns the
  // result of the first into the backup.
  EXPECT_EQ(disk.Read("A.TXT"), "старый текст и важная правка \n");
  EXPECT_EQ(disk.Read("A.BAK"), "ястарый текст \n");
  // The copy still lacks the blank before its line end, so the editor has not written it again,
  // not even with the same words.
  EXPECT_EQ(disk.Read("A.RAB"), "старый текст и важная правка\n");
  EXPECT_FALSE(disk.Exists("A1.RAB"));

  // Older than its file, it is not announced, and still comes when asked for; another window may
  // even hold it.
  Edit("/F1=A.TXT /F2=A.RAB", {Menu(kLoadWorkCopy), "type ещё", "F9 F9", "Alt+X"});
  EXPECT_THAT(Heard(), Not(Says("Рабочая копия - эй .RAB")));
  EXPECT_EQ(disk.Read("A.TXT"), "ещёстарый текст и важная правка \n");
  EXPECT_EQ(disk.Read("A.RAB"), "старый текст и важная правка\n");
  EXPECT_THAT(disk.List(), ElementsAre("A.BAK", "A.RAB", "A.TXT"));

  // Loaded and declined as it came, it still holds the text, and the editor adds no copy of its
  // own: session after session, A.RAB stays the one copy.
  MakeNewer(disk, "A.RAB");
  for (int session = 0; session < 3; ++session) {
    Edit("/F1=A.TXT", {Menu(kLoadWorkCopy), "Alt+X Esc"});
    EXPECT_THAT(Heard(), Says("Рабочая копия - эй .RAB новее файла эй ти экс ти"));
  }
  EXPECT_THAT(disk.List(), ElementsAre("A.BAK", "A.RAB", "A.TXT"));
  Edit("/F1=A.TXT", {Menu(kLoadWorkCopy), "type ещё", "Alt+X Esc"});
  // It takes a change to the loaded text for the editor to add a copy of its own, and that one
  // gets the next free name.
  EXPECT_EQ(disk.Read("A1.RAB"), "ещёстарый текст и важная правка \n");
  EXPECT_EQ(disk.Read("A.RAB"), "старый текст и важная правка\n");
}

TEST_F(Files, AnEarlierWorkingCopyIsAnnouncedAndKeptUntilItIsLoadedAndItsTextSaved) {
  EditText("раз\n", {"type копия", "close"});
  // F9 F9 saves A.TXT without loading the copy, which makes the file the newer of the two. The
  // next start therefore calls the same copy older than its file.
  Edit("/F1=A.TXT", {"F9 F9", "Alt+X"});
  EXPECT_THAT(Heard(), Says("Рабочая копия - эй .RAB новее файла эй ти экс ти Прочесть её эф 10 "
                            "Рабочая копия Удалится когда её текст будет сохранен"));
  // This run's edits have a copy of their own, and what the user declined is in it.
  Edit("/F1=A.TXT", {"type я", "wait 300000", "type ю", "Alt+X Esc"});
  EXPECT_THAT(Heard(), Says("Рабочая копия - эй .RAB старше файла эй ти экс ти"));
  EXPECT_THAT(Tones(), Contains("80 100"));
  EXPECT_THAT(disk.Read("A.RAB"), StartsWith("копияраз"));
  EXPECT_EQ(disk.Read("A1.RAB"), "яюраз \n");

  Edit("/F1=A.TXT", {Menu(kLoadWorkCopy), "Alt+Z"});
  // Both in one message, and after the newest is read, the other.
  EXPECT_THAT(Heard(), SaysInOrder({"Рабочих копий файла эй ти экс ти 2 новейшая - эй 1.RAB",
                                    "Рабочая копия - эй .RAB"}));
  // Of the two copies the newest is loaded and Alt+Z saves it, so A1.RAB goes, while the text of
  // A.RAB is in no file yet and stays.
  EXPECT_EQ(disk.Read("A.TXT"), "яюраз \n");
  EXPECT_FALSE(disk.Exists("A1.RAB"));
  EXPECT_THAT(disk.Read("A.RAB"), StartsWith("копияраз"));
}

// LETTER.TXT and LETTER.OLD would share LETTER.RAB.
TEST_F(Files, AWorkingCopyIsAnnouncedAndLoadedOnlyForItsOwnFile) {
  disk.Write("LETTER.TXT", "письмо\n");
  disk.Write("LETTER.OLD", "старое\n");
  Edit("/F1=LETTER.TXT", {"type ПРАВКА", "wait 300000", "Alt+X Esc"});
  // The command finds no copy for LETTER.OLD and loads nothing, so ещё is typed before старое and
  // not before ПРАВКА.
  Edit("/F1=LETTER.OLD", {Menu(kLoadWorkCopy), "type ещё", "wait 300000", "F9 F9 Alt+X"});
  // The start names the other file's copy as that file's.
  EXPECT_THAT(Heard(), SaysInOrder({"Рабочая копия LETTER.RAB новее файла",
                                    "Прочесть её откройте "
                                    "файл эф 10 Рабочая копия",
                                    "Нет рабочей копии"}));
  EXPECT_THAT(disk.Read("LETTER.OLD"), StartsWith("ещёстарое"));
  EXPECT_THAT(disk.Read("LETTER.RAB"), StartsWith("ПРАВКАписьмо"));

  Edit("/F1=LETTER.TXT", {Menu(kLoadWorkCopy), "Alt+Z"});
  EXPECT_THAT(Heard(), Says("Рабочая копия LETTER.RAB новее файла"));
  EXPECT_THAT(disk.Read("LETTER.TXT"), StartsWith("ПРАВКАписьмо"));
  EXPECT_THAT(disk.List(), ElementsAre("LETTER.BAK", "LETTER.OLD", "LETTER.TXT"));

  // The same two in two windows.
  Edit("/F1=LETTER.TXT /F2=LETTER.OLD",
       {"type а", "wait 300000", "Alt+2", "type б", "wait 300000", "close"});
  // The save above let LETTER.RAB go, so window 1 can take that name again, and window 2, whose
  // copy comes later, gets LETTER1.RAB.
  EXPECT_THAT(disk.Read("LETTER.RAB"), StartsWith("аПРАВКА"));
  EXPECT_THAT(disk.Read("LETTER1.RAB"), StartsWith("бещё"));
}

TEST_F(Files, ATextThatTakesANameWritesNoCopyOverAnEarlierOne) {
  EditText("старый\n", {"type ТЕКСТ ИЗ СБОЯ", "close"});
  Edit("/F1=B.TXT",
       {Menu(kRename), "Ctrl+Y", "type A.TXT", "Enter", "type новое", "wait 300000", "close"});
  // The text that was opened as B.TXT is now called A.TXT, but the copy of the closed run already
  // has A.RAB, so the new copy must go on to A1.RAB.
  EXPECT_THAT(disk.Read("A.RAB"), StartsWith("ТЕКСТ ИЗ СБОЯ"));
  EXPECT_THAT(disk.Read("A1.RAB"), StartsWith("новое"));
  Edit("/F1=A.TXT", {"Alt+X"});
  EXPECT_THAT(Heard(), Says("Рабочих копий файла эй ти экс ти 2 новейшая - эй 1.RAB новее файла "
                            "затем - эй .RAB Прочесть её эф 10 Рабочая копия Удалятся когда их "
                            "текст будет сохранен"));
}

// A declined save, a close while an earlier copy is kept, and a text whose own file is a copy's
// name.
TEST_F(Files, EveryTextThatNoFileHoldsEndsInACopyOfItsOwn) {
  const struct {
    std::string switches;
    Steps steps;
    std::vector<std::pair<std::string, std::string>> copies;  // And what each begins with.
  } cases[] = {
      {"/F1=A.TXT", {"type РАЗ", "wait 300000", "type ДВА", "Alt+X Esc"}, {{"A.RAB", "РАЗДВАраз"}}},
      {"/F1=A.TXT",
       {"type НОВОЕ", "wait 300000", "type ЕЩЕ", "close"},
       {{"A.RAB", "своё\n"}, {"A1.RAB", "НОВОЕЕЩЕраз"}}},
      {"/F1=A.TXT /F2=A.RAB",
       {"type я", "wait 300000", "Alt+2", "type ю", "wait 300000", "close"},
       {{"A.RAB", "своё\n"}, {"A1.RAB", "яраз"}, {"A2.RAB", "юсвоё"}}},
  };
  for (const auto& [switches, steps, copies] : cases) {
    disk.Write("A.TXT", "раз\n");
    // Cases with more than one copy start with an A.RAB that the editor did not write, which
    // pushes its own copies to A1.RAB. In the last case window 2 has A.RAB as its text; window 1
    // has taken A1.RAB by then, so the copy for window 2 is A2.RAB.
    if (copies.size() > 1) {
      disk.Write("A.RAB", "своё\n");
      MakeNewer(disk, "A.RAB");
    }
    Edit(switches, steps);
    EXPECT_EQ(disk.Read("A.TXT"), "раз\n") << switches;
    for (const auto& [copy, holds] : copies) {
      EXPECT_THAT(disk.Read(copy), StartsWith(holds)) << copy;
    }
    for (const std::string& name : disk.List()) disk.Delete(name);
    // The record has to go with the copies, or it would still name them in the next case.
    disk.Delete("C:\\TALK\\RAB.LST");
  }
}

TEST_F(Files, ACopyThatItsFolderCannotTakeGoesToTheProgramsFolder) {
  disk.Write("A.TXT", "раз\n");
  disk.FailWhen([](const FileOperation& operation) {
    // D: can be read but not changed, so the copy cannot lie beside A.TXT and goes to C:\TALK.
    const bool reads =
        operation.kind == FileOperation::kOpen || operation.kind == FileOperation::kRead;
    return !reads && operation.path.starts_with("D:") ? DosError::kAccessDenied : DosError::kNone;
  });
  Edit("/F1=A.TXT", {"type ПРАВКА", "close"});
  disk.Heal();
  EXPECT_THAT(disk.Read("C:\\TALK\\A.RAB"), StartsWith("ПРАВКАраз"));
  // The copy is found in the program's folder, but its text is saved to A.TXT on D:, where the
  // file belongs.
  Edit("/F1=A.TXT", {Menu(kLoadWorkCopy), "Alt+Z"});
  EXPECT_THAT(Heard(),
              SaysInOrder({"Рабочая копия - си", "TALK - эй .RAB новее файла эй ти экс ти"}));
  EXPECT_THAT(disk.Read("A.TXT"), StartsWith("ПРАВКАраз"));
  EXPECT_FALSE(disk.Exists("C:\\TALK\\A.RAB"));
}

// Another text begun without a name is not that text, though it is in the same window.
TEST_F(Files, ACopyOfATextWithoutANameGoesOnlyOnceItsOwnTextIsSaved) {
  Edit("", {"type ТЕКСТ ИКС", "Alt+X Esc"});
  Edit("", {"type ДРУГОЙ", Menu(kRename), "type Y.TXT", "Enter", "F9 F9", "Alt+X"});
  EXPECT_THAT(Heard(), Says("Есть рабочая копия текста без имени NONAME1.RAB"));
  EXPECT_THAT(disk.Read("Y.TXT"), StartsWith("ДРУГОЙ"));
  EXPECT_THAT(disk.Read("C:\\TALK\\NONAME1.RAB"), StartsWith("ТЕКСТ ИКС"));

  // Here the text is loaded from its copy before it takes a name, so the save into N.TXT is a save
  // of that very text, and the copy goes.
  Edit("",
       {Menu(kLoadWorkCopy), Menu(kRename), "type N.TXT", "Enter", "F9 F9", "wait 5000", "Alt+X"});
  EXPECT_THAT(Heard(), Says("Файл сохранен"));
  EXPECT_THAT(disk.Read("N.TXT"), StartsWith("ТЕКСТ ИКС"));
  EXPECT_FALSE(disk.Exists("C:\\TALK\\NONAME1.RAB"));
  Edit("", {"Alt+X"});
  EXPECT_THAT(Heard(), Not(Says("рабочая копия")));
}

TEST_F(Files, ASaveThatFailsAtTheEndSaysWhyAndKeepsTheWorkingCopy) {
  const struct {
    DosError error;
    std::string why;
  } cases[] = {{DosError::kWriteFault, "нет места на диске"},
               {DosError::kAccessDenied, "нет права записи"},
               {DosError::kPathNotFound, "нет такого каталога"}};
  for (const auto& [error, why] : cases) {
    disk.Write("A.TXT", "раз\n");
    // The working copy is written; only the saves at the end fail.
    const Steps steps = Script({"type я", "wait 300000", "type ю", "Alt+X Enter Esc Esc"});
    // Alt+X has index 3 among the seven steps. The counter goes up as a step is handed out, so it
    // reaches 4, past this index, when Alt+X is given, and every write fails from then on.
    const std::size_t leaving = std::ranges::find(steps, "key Alt+X") - steps.begin();
    std::size_t step = 0;
    disk.FailWhen([&](const FileOperation& operation) {
      return step > leaving && operation.kind == FileOperation::kWrite ? error : DosError::kNone;
    });
    Run("tarlem /F1=A.TXT /SS1", [&]() -> std::optional<std::string> {
      if (step == steps.size()) return std::nullopt;
      return steps[step++];
    });
    disk.Heal();
    EXPECT_THAT(Heard(), Says("Невозможно записать файл " + why)) << why;
    EXPECT_EQ(disk.Read("A.TXT"), "раз\n") << why;
    // ю came after the timed copy, and no write at the exit could bring the copy up to date, so it
    // keeps яраз. The failed attempts must not destroy it.
    EXPECT_EQ(disk.Read("A.RAB"), "яраз \n") << why;
    disk.Delete("A.RAB");
  }
}

TEST_F(Files, WhenTheMachineClosesEveryChangedTextGetsAWorkingCopy) {
  disk.Write("A.TXT", "раз\n");
  disk.Write("B.TXT", "два\n");
  // Alt+X has just put its question when the machine closes, so the copies must be made even with
  // the exit half done.
  Edit("/F1=A.TXT /F2=B.TXT", {"type я", "Alt+2", "type ю", "Alt+X", "close"});
  EXPECT_EQ(disk.Read("A.RAB"), "яраз \n");
  EXPECT_EQ(disk.Read("B.RAB"), "юдва \n");
  EXPECT_EQ(disk.Read("A.TXT"), "раз\n");
}

TEST_F(Files, TextsWithoutANameComeBackAfterTheMachineHasClosed) {
  Edit("", {"type я", "Alt+2", "type ю", "close"});
  // Window 1 gets я back and window 2 gets ю. Neither has a name, so the exit has to ask for two.
  Edit("", {Menu(kLoadWorkCopy), "Alt+2", Menu(kLoadWorkCopy), "Alt+X Enter", "type A.TXT",
            "Enter Enter Enter Ctrl+Y", "type B.TXT", "Enter Enter"});
  EXPECT_THAT(disk.Read("A.TXT"), StartsWith("я \n"));
  EXPECT_THAT(disk.Read("B.TXT"), StartsWith("ю \n"));
}

TEST_F(Files, ATextTypedIntoTheLoadingMarginIsSavedWholeAndOpensAsPieces) {
  // The 596 lines of 99 letters still fit when they are loaded. The 196 letters typed into the two
  // empty lines carry the text past what a load accepts, though a save takes it whole.
  const std::string saved =
      After(Times(2, "\n") + Times(596, Times(99, "а") + " \n"),
            {"F3", "type " + Times(98, "б"), "Down Home", "type " + Times(98, "б")});
  // The test stops here on a failure, since the rest proves nothing if the editor took only a part
  // of the typing.
  ASSERT_THAT(saved, StartsWith(Times(2, Times(98, "б") + " \n")));
  Edit("/F1=A.TXT", {"F9 F9 Alt+F9 Enter"});
  // Opened again, the file no longer fits, and F9 F9 is refused. Opening it once more inside the
  // editor then splits it into A01.TXT and A02.TXT.
  EXPECT_THAT(Heard(), SaysInOrder({"Не хватает места", "Невозможно записать файл"}));
  EXPECT_TRUE(disk.Read("A.TXT") == saved);
  EXPECT_TRUE(disk.Read("A01.TXT") + disk.Read("A02.TXT") == saved);
}

TEST_F(Files, WithoutItsMenusTheEditorLeavesSilentlyAndTouchesNothing) {
  // Without T.MEN the run must end before it does anything: nothing is heard, neither A.TXT nor
  // PLACE is made, and even the copy without a file stays as it is.
  disk.Delete("C:\\TALK\\T.MEN");
  disk.Write("A.RAB", "копия\n");
  EXPECT_EQ(Edit("/F1=A.TXT /SLF=PLACE", {}), 0);
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_THAT(disk.List(), ElementsAre("A.RAB"));
}

TEST_F(Files, BlocksGoThroughFilesAndTheCollectionWhole) {
  const std::string wide = Times(150, "ш") + " \n";
  disk.Write("SHORT.TXT", Times(500, "а\n"));
  // The last line of the inserted file runs on into the text at the cursor, so its 500 lines give
  // 499 and the joined араз.
  EXPECT_EQ(After("раз\n", {"Shift+F9", "type SHORT.TXT", "Enter"}),
            Times(499, "а \n") + "араз \n");

  // Lines of 150 letters come near the 160 that a line can hold, so one that was cut or wrapped on
  // its way through the block or the collection would show.
  EditText(Times(30, wide),
           {"Ctrl+B Ctrl+PgDn Ctrl+K", Menu(kAddBlockToCollection), "Ctrl+F9", "type B.TXT",
            "Enter", Menu(kOpenCollection), "Ctrl+Y", "type C.TXT", "Enter Alt+Z"});
  EXPECT_TRUE(disk.Read("B.TXT") == Times(30, wide));
  EXPECT_TRUE(disk.Read("C.TXT") == Times(30, wide));
  EXPECT_FALSE(disk.Exists("C:\\TALK\\COPILKA.TXT"));

  EditText("раз\n", {"Ctrl+F9"});
  EXPECT_THAT(HeardLast(), Says("Нет блока"));
  // Without a block the command stops before it asks for a file name.
  EXPECT_THAT(HeardLast(), Not(Says("Какой файл")));
}

TEST_F(Files, SavingUnderAnotherNameLeavesTheTextItsOwnNameAndChanges) {
  disk.MakeDirectory("SUB");
  EditText("раз\n", {"type я", Menu(kSaveAs), "Tab Down Esc Enter Alt+X"});
  EXPECT_EQ(disk.Read("SUB\\A.TXT"), "яраз \n");
  EXPECT_EQ(disk.Read("A.TXT"), "раз\n");
  // Writing SUB\A.TXT does not count as saving the text, so the exit still asks about its changes.
  EXPECT_THAT(HeardLast(), Says("хотите сохранить"));
}

TEST_F(Files, MarkedFilesAreListedInThePocketOnceEachAndDeletedByThatList) {
  for (const char* name : {"B.T", "B.TXT", "C.TXT"}) disk.Write(name, "x");
  EditText("раз\n", {Menu(kListFilesInPocket), "Down Down Ins Tab Tab Up Ins Esc Alt+0 F9 F9",
                     Menu(kDeleteFiles), "Enter"});
  // The list follows the order of marking, B.TXT before B.T. D:\B.T is also the beginning of
  // D:\B.TXT, so a search for it as a mere part of the list would take it for listed already.
  EXPECT_EQ(disk.Read("KARMAN.TXT"), "Список_файлов: \nD:\\B.TXT \nD:\\B.T \n");
  EXPECT_THAT(disk.List(), ElementsAre("A.TXT", "C.TXT", "KARMAN.TXT"));
}

}  // namespace
}  // namespace editor
