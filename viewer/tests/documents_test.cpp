// Loading and closing documents of every kind, sound or not.
#include <filesystem>

#include "platform/testing/ordeals.h"
#include "viewer/stored/input_history.h"
#include "viewer/stored/last_positions.h"
#include "viewer/tests/viewer_test.h"

namespace viewer {
namespace {

using DocumentsTest = ViewerTest;
using platform::testing::FileOperation;

std::string NumberedLines(int count) {
  std::string text;
  for (int line = 1; line <= count; ++line) text += "строка " + std::to_string(line) + '\n';
  return text;
}

TEST_F(DocumentsTest, EveryKindOfMemoryHoldsALongTextToItsEnd) {
  const std::string text = NumberedLines(15000);
  // A line holds at most 255 characters, so the 600 letters take three lines. With the 15000
  // before them and "конец" after them the text has 15004 lines, the place expected below.
  disk.Write("LONG.TXT", text + std::string(600, 'x') + "\nконец");
  for (const std::string kind : {"/high", "/low", "/disk"}) {
    View("LONG.TXT " + kind, "Ctrl+End, F2, type COPY.TXT, Enter");
    EXPECT_EQ(Place(), "15004:1") << kind;
    EXPECT_EQ(TopLine(), "конец");
    EXPECT_TRUE(disk.Read("COPY.TXT").starts_with(text));
    // Only the memory on disk adds a temporary file of its own to the one that the running viewer
    // has anyway.
    EXPECT_EQ(TemporaryFiles().size(), kind == "/disk" ? 2 : 1);
    // Without this the next kind of memory would meet an existing COPY.TXT, and could pass on the
    // copy left by the previous one.
    disk.Delete("COPY.TXT");
  }
}

TEST_F(DocumentsTest, LoadingCanBeStoppedOrGivenUp) {
  disk.Write("LONG.HTM", "<pre>" + NumberedLines(5000));
  Set("ShowProcess= on");
  // Esc arrives while the text is loading and brings up a question. Right and Enter keep the part
  // loaded so far; Left and Enter give the loading up and the viewer ends with 0.
  const std::string open = "F3, type LONG.HTM, Enter, interrupt 1 Esc, Enter, ";
  Read(open + "Right, Enter, Ctrl+End");
  // Place() is "line:column" and stoi stops at the colon, so this compares the number of the last
  // line loaded.
  EXPECT_LT(std::stoi(Place()), 2000);
  EXPECT_EQ(Read(open + "Left, Enter"), 0);
  EXPECT_THAT(ScreenText(), HasSubstr("Прервано пользователем!!!"));
}

TEST_F(DocumentsTest, ADocumentThatCannotBeReadIsSaidSoAndGetsNoWindow) {
  disk.Write("LOCKED.TXT", "тайна\n");
  disk.MakeDirectory("FOLDER");
  // The link points to nothing, so the name is present in the directory but opening it finds no
  // file.
  std::filesystem::create_symlink("nowhere", disk.Root() / "LOST.TXT");
  disk.FailWhen([](const FileOperation& operation) {
    const bool locked =
        operation.kind == FileOperation::kOpen && operation.path.ends_with("LOCKED.TXT");
    return locked ? platform::DosError::kAccessDenied : platform::DosError::kNone;
  });
  const std::pair<std::string, std::string> kCases[] = {
      {"LOCKED.TXT", "нет доступа"},
      {"FOLDER", "нет доступа"},
      {"LOST.TXT", "не найден загружаемый файл"},
  };
  // These names come from the command line; the loop after this one opens files through the file
  // dialog, where the book is already in a window.
  for (const auto& [name, said] : kCases) {
    View(name, "Alt+A");
    EXPECT_THAT(Heard(), Tells({said})) << name;
    EXPECT_THAT(Heard(), Not(Tells({"загружено"}))) << name;
    EXPECT_THAT(Heard(), Not(Tells({"ноль строк"}))) << name;
  }
  for (const std::string name : {"LOCKED.TXT", "LOST.TXT"}) {
    Read("F3, type " + name + ", Enter, Alt+A");
    EXPECT_THAT(HeardLast(), Not(Tells({"ноль строк"}))) << name;
    // The rows are taken by number: 2 is LOST.TXT and 0 is LOCKED.TXT, so their order in the table
    // matters.
    EXPECT_THAT(Heard(), Tells({kCases[name == "LOST.TXT" ? 2 : 0].second})) << name;
  }
}

TEST_F(DocumentsTest, EveryOtherFileThatCannotBeReadIsSaidSo) {
  const struct {
    std::string locked, setting, keys;
    std::vector<std::string> heard;
  } kCases[] = {
      {"LOCK.VBM",
       "",
       "Ctrl+M, Enter, type one, Enter, F3, Ctrl+Y, type LOCK.VBM, Enter",
       {"Спи+сак закла+дак", "имя файла", "нет доступа"}},
      {"BOOK.VBM", "", "Ctrl+M", {"нет доступа", "Спи+сак закла+дак"}},
      {"RQ.VBM", "", "Ctrl+M", {"Ошибка при открытии файла закладок", "нет доступа"}},
      {"LOCK.CHF", "", "Alt+F9, Ctrl+Y, type LOCK.CHF, Enter, Esc", {"нет доступа", "отмена"}},
      {"LOCK.CHF", "ChFrag_File= D:\\LOCK.CHF", "F9", {"замена", "нет доступа"}},
      {"LOCK.TBL", "", "Ctrl+F8, Ctrl+Y, type LOCK.TBL, Enter, Esc", {"нет доступа", "отмена"}},
      {"LOCK.TBL",
       "",
       "F10, 7, Enter, 8, Enter, Tab, type LOCK.TBL, Enter, Esc",
       {"нет доступа", "отмена"}},
      {"LOCK.TBL",
       "User_Decode= D:\\LOCK.TBL",
       "F8, F8, F8, wait 300",
       {"пользовательская", "нет доступа"}},
      {"RQ.ERD",
       "",
       "Down, End, Left, Ctrl+F6",
       {"Не удается открыть архив словаря", "нет доступа"}},
      {"RQ.INI", "", "", {"Не могу открыть файл инициализации", "нет доступа"}},
      {"RQ.CFG", "", "", {"Не могу открыть файл конфигурации", "нет доступа"}},
      {"LOCK.TXT", "", "F2, type LOCK.TXT, Enter, Right, Enter", {"нет доступа"}},
      {"RQ.HLP", "", "F1", {"нет доступа"}},
  };
  // The second line ends in an English word because the row for the dictionary moves to its last
  // letter before pressing Ctrl+F6.
  disk.Write("BOOK.TXT", "раз\nдва her\n");
  for (const std::string name : {"LOCK.VBM", "BOOK.VBM", "LOCK.CHF", "LOCK.TBL", "LOCK.TXT"}) {
    disk.Write(name, "тайна\n");
  }
  const std::string ini = disk.Read("C:\\TALK\\RQ.INI");
  for (const auto& [locked, setting, keys, heard] : kCases) {
    // Set changes the settings file, so its original text is put back first. Otherwise the
    // replacement file or decoding table named by one row would still be in force in the next.
    disk.Write("C:\\TALK\\RQ.INI", ini);
    if (!setting.empty()) Set(setting);
    disk.FailWhen([&](const FileOperation& operation) {
      const bool refused =
          operation.kind == FileOperation::kOpen && operation.path.ends_with(locked);
      return refused ? platform::DosError::kAccessDenied : platform::DosError::kNone;
    });
    Read(keys);
    EXPECT_THAT(Heard(), Tells(heard)) << locked << ": " << keys;
    disk.Heal();
  }
  // One row answers the question about the existing LOCK.TXT and then fails to open it; its old
  // text has to survive that.
  EXPECT_EQ(disk.Read("LOCK.TXT"), "тайна\n");
}

TEST_F(DocumentsTest, AFatalExitKeepsPositionsAndLeavesNoTemporaryFile) {
  disk.Write("PAGE.HTM", "раз");
  // The third file is missing after two have loaded, so the viewer gives up with documents open
  // and lines stored on disk, and still has to clear its temporary files.
  EXPECT_EQ(View("/disk BOOK.TXT PAGE.HTM NONE.TXT", "Enter"), 0);
  EXPECT_THAT(ScreenText(), HasSubstr("Не найден загружаемый файл"));
  EXPECT_THAT(HeardLast(), Tells({"не найден загружаемый файл"}));
  EXPECT_THAT(TemporaryFiles(), IsEmpty());
  View("NONE.TXT", "");
  EXPECT_THAT(HeardLast(), Tells({"не найден загружаемый файл"}));

  View("/disk BOOK.TXT",
       "Down, Alt+2, F3, type PAGE.HTM, Enter, interrupt 1 Esc, Enter, Left, Enter");
  EXPECT_THAT(TemporaryFiles(), IsEmpty());
  EXPECT_EQ(LookUpLastPosition(View().files, "D:\\BOOK.TXT").line, 2);

  // Failing writes stay in force for the rest of the test. With free space left the disk memory is
  // set up and then fails on adding a line; with none it is not set up at all.
  disk.FailWrites();
  View("/disk BOOK.TXT", "");
  EXPECT_THAT(Heard(), Tells({"ошибка при добавлении строки"}));
  disk.SetFreeSpace(0);
  View("/disk BOOK.TXT", "");
  EXPECT_THAT(Heard(), Tells({"не удается установить модуль памяти"}));
  EXPECT_THAT(TemporaryFiles(), IsEmpty());
}

TEST_F(DocumentsTest, ClosingTheMachineKeepsPositionsAndLeavesNoTemporaryFile) {
  disk.Write("PAGE.HTM", "раз");
  // The machine is closed with an input line still open. Down and Right had put the book at 2:2,
  // and the next run must begin there.
  View("/disk BOOK.TXT PAGE.HTM", "Enter, Down, Right, F7, close");
  EXPECT_THAT(TemporaryFiles(), IsEmpty());
  Read("");
  EXPECT_EQ(Place(), "2:2");
}

TEST_F(DocumentsTest, ConversionTouchesNoFileOfTheUsers) {
  // Has the name that a converted A.HTM or A.DOC could take if its text were written beside the
  // program, so a careless conversion would overwrite it.
  disk.Write("C:\\TALK\\A.TXT", "моё\n");
  disk.Write("A.HTM", "страница<br>вторая");
  disk.WriteBytes("A.DOC",
                  std::string(1536, '\0') + std::string("\x34\x04\x3E\x04\x3C\x04\0\0", 8));
  View("A.HTM A.DOC", "Enter, Enter, F5, Down, Alt+2, F5, Esc, Enter");
  EXPECT_THAT(Heard(), Tells({"страница", "дом"}));
  EXPECT_EQ(disk.Read("C:\\TALK\\A.TXT"), "моё\n");
  EXPECT_THAT(TemporaryFiles(), IsEmpty());
  View("A.HTM", "Enter, Alt+0");
  // The list of windows shows the name of the page, not that of the converted text.
  EXPECT_THAT(ScreenText(), HasSubstr("1       A.HTM"));
  View("A.HTM", "Esc, Ctrl+Home");
  EXPECT_EQ(TopLine(), "страница<br>вторая");
}

TEST_F(DocumentsTest, ConvertedDocumentsOfOneNameKeepTheirOwnPlacesAndBookmarks) {
  disk.Write("A\\INDEX.HTM", "<pre>" + NumberedLines(200));
  disk.Write("B\\INDEX.HTM", "<pre>" + NumberedLines(16));
  View("A\\INDEX.HTM", "Enter, Ctrl+End, Ctrl+M, Enter, type конец, Enter, Esc, close");
  EXPECT_GT(LookUpLastPosition(View().files, "D:\\A\\INDEX.HTM").line, 150);
  View("B\\INDEX.HTM", "Enter, F5, Ctrl+M");
  EXPECT_EQ(Place(), "1:1");
  EXPECT_THAT(HeardLast(), Tells({"Закладок нет"}));
  View("A\\INDEX.HTM", "Enter, Ctrl+M");
  EXPECT_THAT(Heard(), Tells({"списак закладак"}));
}

TEST_F(DocumentsTest, AConvertedTextThatCannotBeWrittenIsReported) {
  disk.Write("PAGE.HTM", "раз");
  for (const auto kind : {FileOperation::kCreate, FileOperation::kWrite}) {
    disk.FailWhen([&](const FileOperation& operation) {
      return operation.kind == kind ? base::DosError::kWriteFault : base::DosError::kNone;
    });
    View("PAGE.HTM", "Enter, Enter");
    // After the messages the page is still announced as loaded, so a failed conversion does not
    // cost the user the document.
    EXPECT_THAT(Heard(), Tells({"Не удается создать файл", "нет места на диске", "загру+жено"}));
  }
}

TEST_F(DocumentsTest, ATablesHeaderIsNotTrusted) {
  // Each row overwrites header bytes of a sound table. The facts are records, fields and date: a
  // record count of 7FFFFFFFh is cut to the 2 records that the file holds, the year byte 63h reads
  // as 99, and an end mark in place of the first field at 32 leaves no fields and so no records.
  const struct {
    std::size_t offset;
    std::string bytes, facts;
  } cases[] = {
      {0, "\x03", "2, 2, 15/03/01"},
      {1, "\x63", "2, 2, 15/03/99"},
      {4, "\xFF\xFF\xFF\x7F", "2, 2, 15/03/01"},
      {4, "\xFF\xFF\xFF\xFF", "2, 2, 15/03/01"},
      {8, "\x05", "0, 0, 15/03/01"},
      {8, "\xFF\xFF", "0, 2, 15/03/01"},
      {10, std::string(2, '\0'), "0, 2, 15/03/01"},
      {32, "\r", "0, 0, 15/03/01"},
  };
  for (const auto& [offset, bytes, facts] : cases) {
    disk.WriteBytes("T.DBF", PeopleTable().replace(offset, bytes.size(), bytes));
    View("T.DBF", "Enter, Ctrl+Right, Alt+N, Alt+E, Down, F5, Ctrl+S");
    // Takes the text from the last " :  " in the row and splits it at blanks, so that word 0 is
    // the colon and word 1 the value.
    const auto fact = [&](int row) {
      return base::SplitAtBlanks(Row(row).substr(Row(row).rfind(" :  "))).at(1);
    };
    EXPECT_EQ(fact(12) + ", " + fact(13) + ", " + fact(14).substr(0, 8), facts) << offset;
  }
}

TEST_F(DocumentsTest, AFieldsStoredPlaceCountsOnlyWhenItFits) {
  // The table's header and each field's description take 32 bytes, so the second field's
  // description starts at 64. Its stored place is at byte 12 and its length at byte 16, which is
  // the + 4 below.
  constexpr std::size_t kDatePlace = 64 + 12;
  // A record has 15 bytes: the deletion mark, six for the name and eight for the date at place 7.
  // Place 1 fits, and eight bytes from there are the name and "19", shown as day 19, blank month
  // and year "Анна". Place 9 would end at 17, so it is ignored and the true date is shown. A
  // length of 6 leaves "198001".
  for (const auto& [offset, byte, value] : {std::tuple{kDatePlace, 1, "19/  /Анна"},
                                            {kDatePlace, 9, "02/01/1980"},
                                            {kDatePlace + 4, 6, "198001"}}) {
    std::string table = PeopleTable();
    table[offset] = static_cast<char>(byte);
    disk.WriteBytes("T.DBF", table);
    View("T.DBF", "Enter, Ctrl+Right");
    EXPECT_THAT(Row(4), HasSubstr(std::string(value) + ' '));
  }
}

TEST_F(DocumentsTest, OpeningOverAWindowClosesItsDocumentProperly) {
  disk.Write("SHORT.TXT", "раз\nдва\n");
  Read(
      "F7, type два, Enter, Enter, Ctrl+End, Ctrl+K, Ctrl+K, F3, type SHORT.TXT, Enter, Ctrl+K, "
      "Ctrl+L, Alt+L, Tab");
  EXPECT_THAT(Heard(), Tells({"Блок неотмечен", "первая строка"}));
  EXPECT_EQ(Place(), "2:1");
  // The book was replaced and not closed by a command, yet its last place, the end, must have been
  // stored.
  Read("");
  EXPECT_EQ(Place(), "6:1");
}

TEST_F(DocumentsTest, PositionsGoByFullPathsHoweverLong) {
  // Nine names of nine characters make 81, and B.TXT differs from A.TXT only at the far end of the
  // path. Cutting the path off there would give B the place of A.
  const std::string deep =
      "LONGNAME\\LONGNAME\\LONGNAME\\LONGNAME\\LONGNAME\\LONGNAME\\LONGNAME\\"
      "LONGNAME\\LONGNAME\\";
  for (const std::string& directory : {std::string("sub\\"), deep}) {
    disk.Write(directory + "A.TXT", kBook);
    disk.Write(directory + "B.TXT", kBook);
    View(directory + "a.txt", "Down, Esc, Enter");
    View("D:\\" + directory + "A.TXT", "");
    EXPECT_EQ(Place(), "2:1");
    View(directory + "B.TXT", "");
    EXPECT_EQ(Place(), "1:1");
  }
  EXPECT_EQ(disk.ReadBytes("C:\\TALK\\RQ.LPS").substr(0, 19), std::string("\2\0\0\0\1\0\x0C"
                                                                          "D:\\SUB\\A.TXT",
                                                                          19));
  View("SUB\\A.TXT", "Up, Esc, Enter");
  EXPECT_EQ(disk.ReadBytes("C:\\TALK\\RQ.LPS").size(), 87);
}

TEST_F(DocumentsTest, ALongNameAndItsAliasAreOneDocument) {
  disk.Write("SUB\\long_page.html", "раз<br>два");
  View("SUB\\long_page.html", "Enter, Down, Esc, Enter");
  // The listing gives the short alias of the long name, and through it the page must open at the
  // line where it was left.
  View("SUB\\" + disk.List("SUB").at(0), "Enter");
  EXPECT_EQ(TopLine(), "два");
}

TEST_F(DocumentsTest, AnImpossiblePositionIsIgnored) {
  // Lines and columns count from 1, and a column goes up to 255. {2, 0} and {2, 256} have a good
  // line, but the whole position is dropped and not just its column.
  for (const TextPosition position : {TextPosition{0, 1}, {-7, 1}, {2, 0}, {2, 256}}) {
    StoreLastPosition(View().files, "D:\\BOOK.TXT", position);
    Read("");
    EXPECT_EQ(Place(), "1:1");
  }
}

TEST_F(DocumentsTest, LinesAreDecodedAsTheSettingsSay) {
  disk.WriteBytes("A.TXT", "\tHy=41\x01 x\r\r\n");
  disk.WriteBytes("MY.TBL", "xz");
  View("A.TXT", "F4, Ctrl+R, Ctrl+F8, type MY.TBL, Enter, F8, F8, F8, wait 300");
  // The tab has become five blanks, the Latin "Hy" Cyrillic letters, "=41" an "A", the byte 01h
  // has gone, and "x" is "z" by the pair in MY.TBL.
  EXPECT_EQ(TopLine(), "     НуA z");
  EXPECT_THAT(Row(25), HasSubstr(" Польз. MY.TBL "));
}

TEST_F(DocumentsTest, ANewReplacementFileBringsItsOwnRules) {
  disk.Write("A.CHF", "#Глава#\n^Часть^\n");
  disk.Write("B.CHF", "#первая#\n^одна^\n");
  // The first F9 has no file to work with. A.CHF then turns "Глава" into "Часть", an empty name
  // switches replacing off, and with B.CHF the title must read "Глава одна": the rule of A.CHF has
  // to be forgotten, not added to.
  Read(
      "F9, Alt+F9, type NO.CHF, Enter, type A.CHF, Enter, F9, F5, Alt+F9, Ctrl+Y, Enter, Alt+F9, "
      "type B.CHF, Enter, F9");
  EXPECT_THAT(Heard(), Tells({"неподключен файл", "Файл не найден", "Часть первая", "без замены"}));
  EXPECT_THAT(TopLine(), HasSubstr("Глава одна."));
}

TEST_F(DocumentsTest, StatisticsAreShownAndSpoken) {
  // Each line break is stored as two bytes, so the size is 2 + 300 + 1000 + 3 * 2 = 1308. At 255
  // characters a line the 300 take two lines and the 1000 take four, which with "ab" and the blank
  // line makes eight.
  disk.Write("A.TXT", "ab\n\n" + std::string(300, 'x') + "\n" + std::string(1000, 'y'));
  View("A.TXT", "Ctrl+S, 2");
  EXPECT_THAT(HeardLast(), Tells({"Размер Файла: 1308"}));
  for (const char* row : {"Файла :  1.308", "Строк :  8", "длинная строка :  44:3",
                          "короткая строка :  0:2", "звучание :  00:01:26"}) {
    EXPECT_THAT(ScreenText(), HasSubstr(row));
  }
}

TEST_F(DocumentsTest, AnIndentedTextOffersToCutItsLeftIndent) {
  // The blank line and the deeper one leave the indent at four.
  disk.Write("A.TXT", "    раз\n\n      два\n    три");
  View("A.TXT", "Enter, Ctrl+S, 6");
  EXPECT_THAT(Heard(), Tells({"Левый отступ 4 символов. Удалять", "Левый отступ: 4"}));
  EXPECT_THAT(ScreenText(), HasSubstr("Левый отступ :  4"));
  // Four blanks are cut from each line, so the line indented by six keeps two and the last one
  // none.
  View("A.TXT", "Enter, Down, Down");
  EXPECT_THAT(ScreenText(), HasSubstr("║  два"));
  EXPECT_THAT(ScreenText(), HasSubstr("║три"));

  View("A.TXT", "Esc");
  EXPECT_EQ(TopLine(), "    раз");
  Set("Indent_Control= off");
  View("A.TXT", "");
  EXPECT_THAT(Heard(), Not(Tells({"Левый отступ"})));
}

TEST(DocumentsOrdeal, EarlierPositionsAndAnswersSurviveAnyFault) {
  platform::testing::FailEachFileOperation({
      .prepare =
          [](TestMachine& machine) {
            Prepare(machine);
            Set(machine, "AutoSave= off");
            platform::Files& files = machine.View().files;
            // A stored position and two histories exist before the run, which then writes to the
            // same kinds of files. Whatever operation fails, these older records must still be
            // readable.
            StoreLastPosition(files, "D:\\OTHER.TXT", {7, 3});
            InputHistory(files, Question::kSearchText).Push("old");
            InputHistory(files, Question::kBookmarkName).Push("mark");
          },
      .act =
          [](TestMachine& machine) {
            machine.Run("MURAVEL BOOK.TXT", Script("F7, type house, Enter, Esc, Enter"));
          },
      .check =
          [](TestMachine& machine, const platform::testing::FileFault&) {
            platform::Files& files = machine.View().files;
            const auto answers = [&](Question question) {
              std::string all;
              for (InputHistory history(files, question); history.Step(1);) {
                all += history.Selected() + ';';
              }
              return all;
            };
            EXPECT_EQ(LookUpLastPosition(files, "D:\\OTHER.TXT").line, 7);
            // The new word may or may not have been stored, depending on the fault, but "old" has
            // to be there, and newer answers come first.
            EXPECT_THAT(answers(Question::kSearchText), ::testing::AnyOf("old;", "house;old;"));
            EXPECT_EQ(answers(Question::kBookmarkName), "mark;");
          },
  });
}

class LittleMemoryTest : public ViewerTest {
 protected:
  LittleMemoryTest() : ViewerTest({.free_memory = 8192 + 12 * 501 + 1}) {}
};

TEST_F(LittleMemoryTest, OnlyAPartOfALongTextIsOffered) {
  // One line and 999 more make 1000. Memory suffices for 500 of them, hence the 50% and the last
  // place 500:1; with /high the same text fits whole.
  disk.Write("LONG.TXT", "word\n" + NumberedLines(999));
  View("LONG.TXT", "Enter, Ctrl+F6, Enter, Ctrl+End");
  EXPECT_THAT(Heard(), Tells({"только 50% текста", "Не достаточно памяти"}));
  EXPECT_EQ(Place(), "500:1");
  View("/high LONG.TXT", "Ctrl+End");
  EXPECT_EQ(Place(), "1000:1");
}

}  // namespace
}  // namespace viewer
