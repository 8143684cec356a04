// Menus, input fields, the browser, help, and what the editor remembers.
#include <set>

#include "base/record_fields.h"
#include "base/text_lines.h"
#include "editor/desk/options.h"
#include "editor/files/menu_archive.h"
#include "editor/tests/editor_test.h"
#include "platform/testing/ordeals.h"

namespace editor {
namespace {

using At = std::pair<int, int>;

class Dialogs : public EditorTest {
 protected:
  // Lines count from 1. at() throws when the file has fewer lines, which fails the test.
  std::string ParamLine(int number) {
    return base::Split(disk.Read("C:\\TALK\\T.PAR"), '\n').at(number - 1);
  }
  // Replaces the whole file: the lines before the given one become empty, and none follow it.
  void WriteParamLine(int number, const std::string& line) {
    disk.Write("C:\\TALK\\T.PAR", Times(number - 1, "\n") + line + '\n');
  }
};

// "/s" first occurs in "/ss4", where no number follows it directly, so the later "/s2" is not used
// and the speech device stays 0. In the same way "/v" is met first in "/Vd=", and "/v=3" sets no
// voice. A number ends at the first character that does not belong to it, as in "-5x", and 99999
// is refused as a rate.
TEST(Options, ASwitchIsFoundWhereItsLettersFirstOccur) {
  const Options options = ParseOptions(base::SplitAtBlanks(
      "bare.txt /ss4 /s2 /f1 /f2=d:\\x(1)!.txt /Vd=e:\\slovr /v=3 /t=-5x /r=99999 /Za=1.5"));
  EXPECT_EQ(options.speech_device, 0);
  EXPECT_EQ(options.sound_device, 4);
  EXPECT_EQ(options.window1_file, "");
  EXPECT_EQ(options.window2_file, "D:\\X(1)!.TXT");
  EXPECT_EQ(options.dictionary_directory, "E:\\SLOVR");
  EXPECT_EQ(options.voice, std::nullopt);
  EXPECT_EQ(options.tempo, -5);
  EXPECT_EQ(options.reading_rate, std::nullopt);
  EXPECT_EQ(options.sticky_time_out.count(), 1500);
}

// The dot in the directory "V1.0" must not pass for the dot of an extension.
TEST(MenuArchive, ANameWithoutAnExtensionGetsOne) {
  EXPECT_EQ(MenuArchive::PathOf("C:\\V1.0\\MENU"), "C:\\V1.0\\MENU.ARH");
  EXPECT_EQ(MenuArchive::PathOf("MENU.DAT"), "MENU.DAT");
}

// The text is 22 fill characters and then "48". Three items are read from it: the first gets the
// code 48, and the others get 0 instead of an error.
TEST(MenuArchive, ACodeIsTakenOnlyFromALineThatHasOne) {
  base::RecordWriter file;
  for (const int word :
       {0, 1,       0,       0,       0, 0, 0, 0, 1, 2, 24, 9, 24, 0, 0, 0,  // Header, descriptor.
        0, 0,       0,       1,       0, 0, 1, 0, 0, 0, 0,  0, 0,  0, 0, 0,  // Starts.
        0, 23 << 8, 22 << 8, 23 << 8, 0, 0, 0, 0}) {                         // Lengths.
    file.Number<std::uint16_t>(word);
  }
  file.Bytes(std::string(22, 'x') + "48");
  std::vector<int> codes;
  for (const MenuItem& item : MenuArchive::OpenArchive(file.Record())->ReadPage(1)) {
    codes.push_back(item.code);
  }
  EXPECT_THAT(codes, ElementsAre(48, 0, 0));
}

// Page 30 alone must offer the same codes as nine other pages taken together. Because the codes
// are gathered in a set, an item that occurs twice is not noticed, and neither is the order on a
// page.
TEST_F(Dialogs, EveryCommandIsInBothMenus) {
  const auto archive = MenuArchive::OpenArchive(disk.ReadBytes("C:\\TALK\\T.MEN"));
  const auto codes = [&](std::initializer_list<int> pages) {
    std::set<int> found;
    for (const int page : pages) {
      for (const MenuItem& item : archive->ReadPage(page)) found.insert(item.code);
    }
    return found;
  };
  std::set<int> all;
  for (int code = 28; code <= 83; ++code) {
    // Takes 28 to 32, 40 to 76 without 47, and 80 to 83, which makes 45 codes.
    if (code <= 32 || (code >= 40 && code <= 76 && code != 47) || code >= 80) all.insert(code);
  }
  EXPECT_EQ(codes({30}), all);
  EXPECT_EQ(codes({3, 2, 4, 9, 8, 5, 7, 6, 20}), all);
  EXPECT_THAT(codes({1}), ElementsAre(1, 4, 7, 10, 13, 16, 19, 22, 25));
}

// The first visit goes down to the third entry and runs its first command. The second opens on
// that command again. Two Esc then leave the tree, and the third visit begins at the top entry.
TEST_F(Dialogs, TheTreeMenuReopensWhereItWasLeftAndStartsAnewAfterEsc) {
  EditText("раз\n", {"Shift+F10 Down Down Enter Enter Shift+F10 Esc Esc Shift+F10", "screen"});
  EXPECT_THAT(Heard(), SaysInOrder({"Блок", "Начало блока", "раз Блок нач", "Начало блока", "Файл",
                                    "раз Файл"}));
  EXPECT_THAT(Transcript(), Contains(HasSubstr("│Файл           ║")));
}

// After 600 bytes the archive can still be opened, but the page has no items. Enter and Down must
// do nothing there, and the exit code 0 shows that the editor ended normally.
TEST_F(Dialogs, ADamagedMenuPageIsEmptyAndCanBeLeft) {
  disk.WriteBytes("C:\\TALK\\T.MEN", disk.ReadBytes("C:\\TALK\\T.MEN").substr(0, 600));
  EXPECT_EQ(EditText("раз\n", {"F10 Enter Down Enter Esc Alt+X"}), 0);
  EXPECT_THAT(Heard(), Says("Край Пусто раз"));
}

// The mark is set in the first run and looked for in the second, so it must have been saved in
// between.
TEST_F(Dialogs, MarksInTheMenuOutliveTheRun) {
  Edit("", {"F10 Down Down Ins Alt+X Alt+Z"});
  Edit("", {"F10 Ctrl+End"});
  EXPECT_THAT(HeardLast(), Says("Новый файл"));
}

// The field opens with the newest entry, "a". An accepted entry moves to the front, and Esc adds
// nothing, though a deletion made with Ctrl+Y remains. "C" takes the place of "c", so entries that
// differ only in case count as one. Left at the start of the field has no effect, which is why "x"
// and "y" end up around the "a".
TEST_F(Dialogs, AFieldOffersItsHistoryAndKeepsItInOrder) {
  const struct {
    Steps keys;
    const char* history;
  } cases[] = {
      {{"Down Enter"}, "|b|a|c| "},
      {{"PgDn Down Enter"}, "|c|a|b| "},
      {{"Down Ctrl+Y Esc"}, "|a|c| "},
      {{"End Backspace", "type C", "Enter"}, "|C|a|b| "},
      {{"Home Left", "type x", "End", "type y", "Enter"}, "|xay|a|b|c| "},
      {{"type x", "Esc"}, "|a|b|c| "},
  };
  // The steps are taken by value, because each case gets F7 put before its keys and Alt+Z after
  // them.
  for (auto [keys, history] : cases) {
    // Written anew for each case, so that no case starts from the history the last one left.
    WriteParamLine(9, "|a|b|c| ");
    keys.insert(keys.begin(), "F7");
    keys.push_back("Alt+Z");
    Edit("", keys);
    EXPECT_EQ(ParamLine(9), history);
  }
  // After a long enough wait without keys the dialog repeats its title and then its hint.
  Edit("", {"F7", "wait 9100"});
  EXPECT_THAT(HeardLast(), SaysInOrder({"Какой контекст", "Введите контекст"}));
  // An Esc that cuts the reminder short leaves the dialog open.
  Edit("", {"F7", "wait 100", "interrupt 1 Esc", "wait 9100", "Ctrl+Y", "type z", "Enter Alt+Z"});
  EXPECT_THAT(ParamLine(9), StartsWith("|z|"));
}

TEST_F(Dialogs, APositionOutsideTheTextIsRefused) {
  for (const auto& [line, column] :
       {std::pair{"0", "1"}, {"-1", "1"}, {"x", "1"}, {"3", "1"}, {"2", "0"}, {"2", "5"}}) {
    EditText("раз\nдва\n", {Menu(kGoToLineAndColumn), std::string("type ") + line, "Enter",
                            std::string("type ") + column, "Enter"});
    EXPECT_THAT(HeardLast(), Says("в тексте нет")) << line << ' ' << column;
    EXPECT_EQ(Cursor(), At(1, 1));
  }
  for (const auto& [order, cursor] :
       {std::pair{"4 3", At(4, 3)}, {"0 1", At(1, 1)}, {"2001 1", At(1, 1)}, {"2 162", At(1, 1)}}) {
    EditText("раз\n", {"Alt+0", std::string("type УСТ.КУРСОР ") + order, "Alt+1"});
    EXPECT_EQ(Cursor(), cursor) << order;
  }
}

// The letter is ignored as it is typed. The number left in the field is refused, and so is the
// empty field after Ctrl+Y, before 160 is accepted and saved.
TEST_F(Dialogs, TheFormatFormRefusesWhatALineCannotHold) {
  Edit("",
       {Menu(kEditParameters), "type 1я", "Down Enter Ctrl+Y Enter", "type 160", "Enter Alt+Z"});
  EXPECT_THAT(Heard(), SaysInOrder({"символ игнорируется", "Недопустимое слово", "Поле очищено",
                                    "Недопустимое слово"}));
  EXPECT_THAT(ParamLine(11),
              StartsWith(" ULineLen=160 UOtsAbz=4 UNLS=70 UFNomPage=0 UOts=0 UpLin=2"));

  // Numbers read from the file are brought into range rather than refused: 999 becomes 160 for the
  // line length and 255 for UNLS, and -3 becomes 0.
  WriteParamLine(11, "ULineLen=999 UOtsAbz=-3 UNLS=999");
  Edit("", {"Alt+Z"});
  EXPECT_THAT(ParamLine(11),
              StartsWith(" ULineLen=160 UOtsAbz=0 UNLS=255 UFNomPage=0 UOts=0 UpLin=0"));
}

// In the saved line "%" stands where a window with a file has its name.
TEST_F(Dialogs, SettingsWithoutAFileSurviveMenusWindowsAndTheNextStart) {
  EditText("раз\n", {"F3 F10 Esc F1 Esc Alt+2 Alt+1 Alt+Z"});
  EXPECT_EQ(ParamLine(12), "|%|0|0|1|0|0|1|0|0|2|0|0| ");
  Edit("", {"F3 Alt+2 F3"});
  EXPECT_THAT(Heard(), SaysInOrder({"Перенос включен", "Выключение переноса"}));
  // The message for a file that cannot be read must not be heard, so "%" was not taken for a file
  // name.
  EXPECT_THAT(Heard(), Not(Says("Невозможно")));
}

TEST_F(Dialogs, OddNamesAndPrefixesDoNotBreakTheStateAndSavingDoesNotMoveTheCursor) {
  disk.Write("5%.TXT", "раз\nдва\nтри\n");
  WriteParamLine(12, "|5%.TXT|");
  Edit("", {"Down", "type я", "Ctrl+B Down Ctrl+K F4", "type |", "Alt+Z"});
  Edit("", {"F4 Ctrl+U Ctrl+U F9 F9"});
  EXPECT_EQ(disk.Read("5%.TXT"), "раз \nяри \n");
}

// Eleven lines of 160 characters come first, then a window line with fields that are negative,
// empty or not numbers, and then thirty more full lines. A.TXT must still open, and the typed "я"
// lands before "раз", so the cursor is at the start of the text.
TEST_F(Dialogs, AFullOrDamagedParameterFileIsStillRead) {
  disk.Write("A.TXT", "раз\nдва\n");
  const std::string full = Times(80, "|x") + '\n';
  disk.Write("C:\\TALK\\T.PAR", Times(11, full) +
                                    "|A.TXT|-5||1|-9|0|9|T|999|4|0|0|-2|0|2|1|7|7|1|\n" +
                                    Times(30, "|" + Times(159, "x") + '\n'));
  Edit("", {"type я"});
  EXPECT_THAT(Row(2), StartsWith("║яраз"));
}

// No save key is pressed in the first run: changing the slot alone must write B.TXT. The second
// run checks that the window returns with the same file and cursor.
TEST_F(Dialogs, ChangingTheSlotSavesItsFileAndBringsItBackInItsPlace) {
  disk.Write("B.TXT", "раз\nдва\n");
  Edit("/F2=B.TXT", {"Alt+2 Down", "type я", "Alt+0 Alt+5"});
  EXPECT_EQ(disk.Read("B.TXT"), "раз \nядва \n");
  Edit("/F2=B.TXT", {"Alt+2 Down Alt+0 Alt+5 Alt+1 Alt+2"});
  EXPECT_THAT(Row(1), HasSubstr("2) B.TXT"));
  EXPECT_EQ(Cursor(), At(2, 1));
}

TEST_F(Dialogs, TheBrowserWalksDirectoriesAndDrivesAndReturnsToItsPlace) {
  // 1023 bytes is the largest size below 1024 and is listed in bytes, while 1536 bytes, one and a
  // half times 1024, is listed as 2k.
  disk.WriteBytes("DOCS\\A.TXT", Times(1023, " "));
  disk.WriteBytes("DOCS\\B.DOC", Times(1536, " "));
  disk.MakeDirectory("ARC");
  Edit("", {Menu(kOpenFromBrowser), "screen", "Down Down Enter", "screen", "Up Enter"});
  // The titles count the entries, not the lines of the lists' own.
  for (const char* title : {"Подкаталогов: 2", "Подкаталогов: 0", "файлов: 2"}) {
    EXPECT_THAT(Transcript(), Contains(HasSubstr(title))) << title;
  }
  EXPECT_THAT(Tones(), Contains("250 70"));
  EXPECT_THAT(Transcript(), Contains(HasSubstr("A.TXT 1023b")));
  EXPECT_THAT(Transcript(), Contains(HasSubstr("B.DOC 2k")));
  EXPECT_EQ(View().screen.Cursor().row, 8) << "the directory that was left";

  // Esc leaves the browser on B.DOC in DOCS. The next browser opens on that entry, so a single
  // Enter takes the file. The current directory is still the root, although the browser had gone
  // into DOCS.
  Edit("", {Menu(kOpenFromBrowser), "Alt+7 Down Down Enter Tab Down Esc", Menu(kOpenFromBrowser),
            "Enter"});
  EXPECT_THAT(Heard(), Says("Нет диска"));
  EXPECT_THAT(Row(1), HasSubstr("Файл D:\\DOCS\\B.DOC"));
  EXPECT_EQ(View().files.CurrentDirectory(), "D:\\");

  // The first Enter meets a drive that is not ready. The dialog must stay open, so that the next
  // keys can clear the field and name another drive.
  Edit("", {Menu(kChooseDrive), "Enter Ctrl+Y", "type c:", "Enter"});
  EXPECT_THAT(Heard(), SaysInOrder({"Диск не готов", "Теперь"}));
  EXPECT_EQ(View().files.CurrentDrive(), 'C');
}

// After the refusal a directory is announced again, so the browser goes on instead of closing.
TEST_F(Dialogs, TheBrowserSaysThatADirectoryCannotBeRead) {
  disk.WriteBytes("DOCS\\A.TXT", "секрет");
  disk.MakeDirectory("ARC");
  disk.MakeUnlistable("DOCS");
  Edit("", {Menu(kOpenFromBrowser), "Down Down Enter"});
  EXPECT_THAT(Heard(), SaysInOrder({"Нет доступа", "Каталог"}));
}

// A text of 500 lines leaves 1500 of 2000, which is the 75 percent that the help speaks of and the
// reserve that is told later.
TEST_F(Dialogs, HelpTellsTheRoomLeftAndIsWalkedByTopic) {
  EditText(Times(500, "раз\n"), {"F1 F5 Down Down Down Down Down Enter Shift+Tab Down F7",
                                 "type копилка", "Enter Esc Ctrl+O Ctrl+D Ctrl+T"});
  EXPECT_THAT(
      Heard(),
      SaysInOrder({"Справка", "занимает 500 строк", "Свободно 75 процентов", "Самое главное",
                   "Набирайте текст", "Самое главное", "Движение по тексту", "Копилка в меню",
                   "Резерв текста 1500 строк 58002 знаков", "Севодня Четверг 15Марта 2001 года",
                   "Сейчас 10 часов 20 минут"}));
  const std::vector<std::string> help = base::SplitLines(disk.ReadBytes("C:\\TALK\\T.HLP"));
  EXPECT_TRUE(std::ranges::all_of(help, [](const std::string& line) { return line.size() <= 60; }));
  Edit("", {"F1 Ctrl+PgDn F5"});
  EXPECT_THAT(HeardLast(), Says("об остальных параметрах"));
  // With "/?" the editor shows the help on its parameters and ends with exit code 1.
  EXPECT_EQ(Edit("/?", {"Down Esc"}), 1);
  EXPECT_THAT(Heard(), SaysInOrder({"Справка о параметрах", "Параметры командной строки"}));
}

// The name is 105 characters long before its path is added. Its last letters must be heard, and
// row 8 must be blank between the frame's sides once the message is gone.
TEST_F(Dialogs, AMessageWiderThanTheScreenIsSpokenWholeAndLeavesNoTrace) {
  Edit("/F1=" + Times(100, "Я") + "КОНЕЦ", {});
  EXPECT_THAT(Heard(), Says("КОНЕЦ Начинаем"));
  EXPECT_THAT(Row(8), ::testing::MatchesRegex("║ +║"));
}

// The user types on while a message speaks: the key that cuts it short is the window's next key,
// and a message after it is still heard.
TEST_F(Dialogs, AKeyThatCutsAMessageShortIsTypedIntoTheText) {
  const struct {
    Steps steps;
    const char* file;
    const char* begins;
  } cases[] = {
      // The untitled box says its empty title first, and its key would be dropped.
      {{"F9", "interrupt 2 Q", "F9"}, "A.TXT", "qраз"},
      // "Да", a title, "Невозможно прочесть файл N.TXT", a title, "Начинаем новый текст".
      {{"Alt+F9 Ctrl+Y", "type N.TXT", "interrupt 3 W", "Enter"}, "N.TXT", "w"},
      {{"Alt+F9 Ctrl+Y", "type N.TXT", "interrupt 5 W", "Enter"}, "N.TXT", "w"},
  };
  for (const auto& [steps, file, begins] : cases) {
    disk.Write("A.TXT", "раз\n");
    // A case before this one may have saved N.TXT, and the message that it cannot be read comes
    // only when it is absent.
    if (disk.Exists("N.TXT")) disk.Delete("N.TXT");
    Steps all = steps;
    // Saves the text and leaves, so that the typed key can be looked for at the start of the file.
    all.insert(all.end(), {"F9 F9", "Alt+X"});
    Edit("/F1=A.TXT", all);
    EXPECT_THAT(disk.Read(file), StartsWith(begins)) << file;
    if (std::string_view(file) == "N.TXT") {
      EXPECT_THAT(Heard(), SaysInOrder({"Невозможно прочесть", "Начинаем новый текст"}));
    }
  }
}

// The bytes are written as numbers because the two encodings give the same letters different
// codes: F3 becomes F5, F5 becomes F9, and the Latin "i" becomes F7. The source keeps its codes,
// and saving adds only a blank before the line end.
TEST_F(Dialogs, TheTextIsConvertedIntoThePocket) {
  disk.WriteBytes("A.TXT", "\xF3\xF3\xF5i\r\n");
  Edit("/F1=A.TXT", {Menu(kConvertEncoding), "Enter F9 F9 Alt+0 F9 F9"});
  EXPECT_EQ(disk.ReadBytes("KARMAN.TXT"), "\xF5\xF5\xF9\xF7 \r\n");
  EXPECT_EQ(disk.ReadBytes("A.TXT"), "\xF3\xF3\xF5i \r\n");
}

TEST_F(Dialogs, PrintingSkipsPagesKeepsTheLineUnderTheNumberAndSaysWhyAWriteFailed) {
  WriteParamLine(11,
                 "ULineLen=65 UOtsAbz=4 UNLS=0 UFNomPage=0 UOts=1 UpLin=1 UNumbLin=2 "
                 "UInterLin=65 ULenPage=9 UFreePage=1");
  int writes = 0;
  // Only the second write fails, so when Enter answers the message, the repeated write succeeds
  // and the print is finished.
  disk.FailWhen([&](const platform::testing::FileOperation& operation) {
    const bool jam = operation.kind == operation.kWrite && ++writes == 2;
    return jam ? platform::DosError::kWriteFault : platform::DosError::kNone;
  });
  EditText("раз\n#СТРАНИЦА=7\nі\tдва\nтри\n", {Menu(kPrint), "Enter Enter"});
  EXPECT_THAT(Heard(),
              SaysInOrder({"Проверьте принтер", "нет места на диске", "Распечатка завершена"}));
  // "\033" takes three octal digits, so "3" and "A" are characters of their own, and "A" is the 65
  // of UInterLin. "раз" is missing because the first page is skipped. The number 7 is centred in
  // 65 columns by (65 - 1) / 2 = 32 blanks, and "три" must still follow it.
  EXPECT_EQ(disk.Read("C:\\LPT1.PRN"), "\0333A i два \n" + std::string(32, ' ') + "7 \n три \n");

  // A print that the user gives up after a failed write was not done, and says why.
  disk.Delete("C:\\LPT1.PRN");
  disk.FailWrites();
  EditText("раз\n", {Menu(kPrint), "Enter Esc"});
  disk.Heal();
  EXPECT_THAT(Heard(), SaysInOrder({"Ошибка принтера нет места на диске",
                                    "Распечатка не завершена нет места на диске"}));
  // The message of a failed print has "не" between these two words, so it does not match here.
  EXPECT_THAT(Heard(), Not(Says("Распечатка завершена")));
}

// The directory given by /Vd does not exist, so F6 first asks for another and then finds "cat" in
// the file named after its first letter. At the end of the line there is no word under the cursor.
// Shift+F6 lets the user type one, and "cow" is not in the file.
TEST_F(Dialogs, WithoutADictionaryFileTheUserIsAskedWhereItIs) {
  disk.Write("DICT\\C", "cat - кошка\n");
  disk.Write("A.TXT", "cat\n");
  Edit("/F1=A.TXT /Vd=GONE",
       {"F6", "type DICT", "Enter Esc End F6 Shift+F6", "type cow", "Enter Esc"});
  EXPECT_THAT(Heard(), SaysInOrder({"Словарь не найден", "Теперь словарь", "кошка",
                                    "курсор не указывает", "не найдено", "Текст"}));
}

TEST_F(Dialogs, TheDictionaryTakesEveryLetterOfTheWordAtTheCursor) {
  // A file for each Latin letter exists but is empty, and the next statement fills the one for U,
  // where the Cyrillic words are looked up.
  for (char letter = 'A'; letter <= 'Z'; ++letter) disk.Write(std::string("DICT\\") + letter, "");
  // Some entries are traps for a word that is cut too early: "м" would be found if "м'ясо" ended
  // at its apostrophe, and "сім" if "сім'я" did. "лук" shares its first letter with "ліс".
  disk.Write("DICT\\U",
             "лук - растение\nліс - лес\nїжак - колючка\nёж - зверёк\nм - буква\n"
             "м'ясо - мясо\nсім - число\nсім'я - семья\n");
  disk.Write("A.TXT", "ліс їжак ёж м'ясо сім'я\n");
  // The second case starts inside the word, on its third letter, and must still look up the whole
  // of it.
  for (const auto& [keys, translation] :
       {std::pair{"F6", "лес"},
        {"Right Right Alt+F6", "лес"},
        {"Ctrl+Right F6", "колючка"},
        {"Ctrl+Right Ctrl+Right F6", "зверёк"},
        {"Ctrl+Right Ctrl+Right Ctrl+Right F6", "мясо"},
        {"Ctrl+Right Ctrl+Right Ctrl+Right Ctrl+Right F6", "семья"}}) {
    Edit("/F1=A.TXT /Vd=DICT", {keys, "Esc"});
    EXPECT_THAT(Heard(), Says(translation)) << keys;
    EXPECT_THAT(Heard(), Not(AnyOf(Says("растение"), Says("буква"), Says("число"),
                                   Says("курсор не указывает"))))
        << keys;
  }
}

// Builds its own machine without speech instead of using the fixture. The list of tones must match
// exactly and in order, so one signal too many fails the test as well.
TEST(WithoutAVoice, TheEditorWorksWithTonesAlone) {
  TestMachine machine({.speech = false});
  InstallEditor(machine);
  EXPECT_EQ(machine.Run("tarlem /F1=A.TXT /M=1", Script({"Esc Alt+A", "type Я", "Alt+F5 Alt+Z"})),
            0);
  EXPECT_THAT(machine.Disk().Read("A.TXT"), StartsWith("Я \n"));
  EXPECT_THAT(machine.Tones(), ElementsAre("600 100", "200 100", "1000 150", "200 100", "300 100"));
}

TEST_F(Dialogs, TonesFollowTheSpeechDeviceToTheFmChip) {
  Run("tarlem", Script({"Alt+X"}));
  EXPECT_THAT(Tones(), ElementsAre("155 100"));
  // Device 5 lies above the FM chip, and Tones::PlayTone has no branch for it, so the same keys
  // give no tone.
  Run("tarlem /SS5", Script({"Alt+X"}));
  EXPECT_THAT(Tones(), IsEmpty());
}

// The key is held down through the wait, so the hum has time to begin. Device 2 must give it, and
// device 1, the beeper, must stay silent.
TEST_F(Dialogs, AHeldModifierHumsExceptOnTheBeeper) {
  const Steps hold = Script({"down LCtrl", "wait 500", "up LCtrl"});
  Run("tarlem /SS2", hold);
  EXPECT_THAT(Tones(), Contains(StartsWith("170 70")));
  Run("tarlem /SS1", hold);
  EXPECT_THAT(Tones(), IsEmpty());
}

TEST_F(Dialogs, RandomKeysNeitherCrashNorHang) {
  disk.Write("DICT\\C", "cat - [kat] - кошка ...\n");
  const platform::testing::StepSource keys = platform::testing::RandomKeys(
      1, 3000,
      Script(
          {"F10 Shift+F10 Enter Enter Enter Esc Down Down Down PgDn Up Right Ctrl+B Ctrl+K Ctrl+V "
           "Ctrl+U Ctrl+C Ctrl+F Ctrl+Ins Shift+Ins Ins Backspace F4",
           "type cat два. "}));
  // A random key may end the editor, so it is started again until a run returns kSwitchedOff. The
  // file is written anew each time because the last run may have changed it. Its long lines have
  // 26 * 6 = 156 characters, just below the limit of 160, so a few typed letters are enough to
  // reach it.
  do {
    disk.Write("D:\\A.TXT", Times(10, "    Раз, <bдва> cat- \n\n" + Times(26, "слово ") + '\n'));
  } while (Run("tarlem /F1=D:\\A.TXT /Vd=D:\\DICT", keys) != platform::testing::kSwitchedOff);
}

}  // namespace
}  // namespace editor
