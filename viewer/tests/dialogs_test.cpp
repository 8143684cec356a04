// Input lines and their histories, the file dialog, search, menus, help and the dictionary.
#include "viewer/tests/viewer_test.h"

namespace viewer {
namespace {

using DialogsTest = ViewerTest;

struct Answer {
  std::string keys;
  std::vector<std::string> said;  // After the last key.
};

TEST_F(DialogsTest, AnInputLineSpeaksWhatIsEdited) {
  // Each case starts with "кот" typed and the cursor behind it. Two steps left put the cursor
  // after "к", so typing "р" gives "крот"; one step left and Ctrl+L speaks what lies before the
  // cursor, "ко".
  const Answer cases[] = {
      {"Backspace", {"т"}},
      {"Home", {"кэ"}},
      {"Home, Del", {"о"}},
      {"Left, Del", {"пб"}},
      {"Left, Left, type р, Ctrl+S", {"крот"}},
      {"Left, Ctrl+L", {"ко"}},
      {"Home, Right, Ctrl+R", {"от"}},
      {"Ctrl+Y, type да, Alt+Space", {"да"}},
      {"F1, Esc", {"Выход", "строка", "кот"}},
      {"Tab, Tab", {"строка", "кот"}},
  };
  for (const auto& [keys, said] : cases) {
    Read("F7, type кот, " + keys);
    EXPECT_THAT(HeardLast(), Tells(said)) << keys;
  }
  // The line holds 31 characters and its window shows the last 28, 27 letters "a" and the "z", so
  // the text must scroll along with the cursor.
  Read("F7, type " + std::string(30, 'a') + "z");
  EXPECT_THAT(Row(9), HasSubstr("Строка - " + std::string(27, 'a') + "z "));
}

TEST_F(DialogsTest, EachQuestionKeepsItsNineLastAnswersOnce) {
  // One answer goes to the question for a bookmark's name before the search words are typed. It
  // must come back at the end as "имя", unmixed with the words of the other question.
  std::string keys = "Ctrl+M, Enter, type имя, Enter, Esc";
  for (const char* word :
       {"Глава", "дом", "дед", "кни", "га", "море", "Он", "читал", "весь", "день", "день"}) {
    keys += std::string(", F7, type ") + word + ", Enter";
  }
  Read(keys + ", F7, Down, Down, Enter");
  EXPECT_EQ(disk.ReadBytes("C:\\TALK\\RQ.LDD").size(), 4 * 2560);
  // Eleven searches with "день" given twice leave ten words, and "Глава", the oldest, falls out.
  // Ten Downs over the nine that remain therefore speak "дом" twice at the end.
  Read(
      "F7, Up, Down, Down, Down, Down, Down, Down, Down, Down, Down, Down, Esc, Ctrl+M, Ins, Down");
  EXPECT_THAT(Heard(), Tells({"день", "весь", "читал", "дом", "дом", "отмена"}));
  EXPECT_THAT(Heard(), Not(Tells({"Глава"})));
  EXPECT_THAT(HeardLast(), Tells({"имя"}));
}

TEST_F(DialogsTest, TheFileDialogBrowses) {
  for (const char* path : {"SUB\\INNER.TXT", "ZOO\\B.DOC", "A.ZIP", "NOEXT"})
    disk.Write(path, "x\n");
  // This name is made behind the back of the test disk, because it begins with a dot. None of the
  // names written above has a tilde, so the tilde looked for below tells whether this file is
  // listed.
  std::filesystem::copy(disk.Root() / "A.ZIP", disk.Root() / ".hidden");
  // Directories come first: SUB, then ZOO, then BOOK.TXT after two Downs. Leaving ZOO through its
  // two dots must land on ZOO again and not on the first entry, SUB.
  const Answer cases[] = {
      {"Down, Down", {"BOOK.TXT"}},
      {"Ctrl+S, Ctrl+Home", {"A.ZIP"}},
      {"End", {"NOEXT"}},
      {"End, Ctrl+End", {"ZOO"}},
      {"Down, Enter", {"две точки"}},
      {"Down, Enter, Enter", {"ZOO"}},
      {"Enter, Ctrl+\\", {"SUB"}},
      {"Alt+3", {"TALK"}},
      {"LAlt, type n", {"NOEXT"}},
      {"LAlt, type bx, Down", {"A.ZIP"}},
      {"Enter, Down, Enter, F3, type *.TXT, Enter, End", {"INNER.TXT"}},
      {"Esc", {"отмена"}},
  };
  for (const auto& [keys, said] : cases) {
    Read("F3, type *.*, Enter, " + keys);
    EXPECT_THAT(HeardLast(), Tells(said)) << keys;
  }
  // The cases above went into SUB, ZOO and the drive with TALK. The current directory must not
  // follow them, or a relative name typed later would mean another file.
  EXPECT_EQ(View().files.CurrentDirectory(), "D:\\");
  Read("F3, type *.*, Enter");
  EXPECT_THAT(ScreenText(), Not(HasSubstr("~")));
  Read("F3, type *.*, Enter, Ctrl+H");
  EXPECT_THAT(ScreenText(), HasSubstr("~"));
  Read("F3, type NONE\\*.*, Enter, Ctrl+Y, type NONE.TXT, Enter, Enter, type ZOO\\*.*, Enter");
  EXPECT_THAT(Heard(), Tells({"Файл не найден"}));
  EXPECT_THAT(Row(8), HasSubstr(" D:\\ZOO "));
}

TEST_F(DialogsTest, TheFileDialogSaysThatADirectoryCannotBeRead) {
  disk.Write("LOCK\\SECRET.TXT", "x\n");
  disk.MakeUnlistable("LOCK");
  // LOCK is the first entry, so the second Enter tries to go into it. The next script names the
  // same directory in a mask, which is the other way to reach it.
  Read("F3, type *.*, Enter, Enter");
  EXPECT_THAT(HeardLast(), Tells({"Нет доступа"}));
  Read("F3, type LOCK\\*.*, Enter");
  EXPECT_THAT(HeardLast(), Tells({"Нет доступа"}));
}

TEST_F(DialogsTest, FilesBeyondTheNinthWindowAreLeftOut) {
  for (const char* path : {"C.TXT", "D.TXT"}) disk.Write(path, "x\n");
  // The three marked files start at window 8, so the second takes window 9 and D.TXT, the third,
  // has none left.
  Read("Alt+8, F3, type *.*, Enter, Ins, Down, Ins, Down, Ins, Enter, Alt+0");
  EXPECT_THAT(ScreenText(), HasSubstr("9       C.TXT"));
  EXPECT_THAT(ScreenText(), Not(HasSubstr("D.TXT")));
}

TEST_F(DialogsTest, SearchObeysItsOptions) {
  for (const auto& [keys, place] : {
           std::pair{"F7, type дом, Enter", "1:1"},
           {"F7, type Дом, Tab, Down, Space, Enter", "5:1"},
           {"F7, type дом, Tab, Space, Enter, Ctrl+L", "1:1"},
           {"F7, type дом, Tab, Down, Down, Space, Enter", "5:1"},
           {"F7, type га, Tab, Up, Up, Space, Enter", "2:1"},
           {"F7, type дом, Tab, Up, Up, Space, Enter, Enter", "3:1"},
           {"F7, Enter, Enter", "3:1"},
           {"Tab, type конец, Enter", "6:1"},
           {"Ctrl+G, type 7, Enter, Backspace, type x, Enter, Backspace, type 4, Enter", "4:1"},
       }) {
    Read(std::string("Down, Down, ") + keys);
    EXPECT_EQ(Place(), place) << keys;
  }
  Read("F7, type море, Tab, Up, Space, Enter");
  EXPECT_THAT(HeardLast(), Tells({"вторая строка", "шестая позиция"}));
  Read("F7, type конец, interrupt 1 Esc, Enter, Enter");
  EXPECT_THAT(Heard(), Tells({"Прервать поиск"}));
  EXPECT_EQ(Place(), "1:1");
}

TEST_F(DialogsTest, SearchIgnoresTheCaseOfEveryLetter) {
  disk.Write("UKR.TXT",
             "начало\nЇЖАК бежит\nЄВА поёт\nЁЖ спит\nїжак спит\nєва молчит\nТут. Іван\n");
  for (const auto& [keys, place] : {
           std::pair{"F7, type їжак, Enter", "2:1"},
           {"F7, type єва, Enter", "3:1"},
           {"F7, type ёж, Enter", "4:1"},
           {"F7, type іван, Enter", "7:1"},
           {"F7, type ЇЖАК, Enter, Ctrl+L", "5:1"},
       }) {
    View("UKR.TXT", keys);
    EXPECT_EQ(Place(), place) << keys;
  }
}

TEST_F(DialogsTest, MenusLeadToEachOtherAndRememberThePlace) {
  const Answer cases[] = {
      {"Enter, Left", {"помощь", "Клавиши"}},
      {"Left, Down, Right", {"файл", "Открыть"}},
      {"5, Enter, Backspace", {"Поиск"}},
      {"5, Enter, Down, Esc, F10, Enter", {"Продолжить поиск"}},
      {"7, Enter, Enter, Backspace", {"Общие"}},
      {"8, Enter, 2, Enter, End, Enter", {"Новое в этой версии"}},
      {"8, Enter, 2, Enter, Backspace", {"Разделы"}},
      {"3, Enter, F1", {"Блок"}},
      {"3, Enter, Enter", {"начало блока"}},
  };
  for (const auto& [keys, said] : cases) {
    Read("F10, " + keys);
    EXPECT_THAT(HeardLast(), Tells(said)) << keys;
  }
  EXPECT_EQ(Read("F10, Enter, End, Enter, Enter"), 0);
  // With the setting off, Up on the first item stays there: no item is spoken and the edge tone is
  // the one sound of the command.
  Set("CycleObj= off");
  Read("F10, Enter, Up");
  EXPECT_THAT(HeardLast(), IsEmpty());
  EXPECT_THAT(CommandTones(), ElementsAre(kEdgeTone));
}

TEST_F(DialogsTest, AWindowMovesWithinTheScreenOrSnapsBack) {
  // Shrinking by one row and one column leaves room for just one step down and one right. After
  // Enter the frame begins one row lower and one column in; another Right would leave the screen,
  // so the window goes back to its old place, as it does on Esc.
  const std::string smaller = "Ctrl+F5, Shift+Up, Shift+Left, Down, Right, ";
  Read(smaller + "Enter");
  EXPECT_THAT(Row(3), ::testing::StartsWith(" ╔═{1}"));
  for (const std::string ending : {"Esc", "Right, Enter"}) {
    Read(smaller + ending);
    EXPECT_THAT(Row(2), ::testing::StartsWith("╔═{1}"));
  }
}

TEST_F(DialogsTest, HelpIsReadByLinesOrNotAtAllWhenItsFileIsGone) {
  Read("F1, Down, F5, Ctrl+Right, interrupt 2 X, F6, Space");
  EXPECT_THAT(Heard(), Tells({"версия 2.32", "читать с текущей строки", "читать"}));
  EXPECT_THAT(HeardLast(), Tells({"Стрелки вниз и вверх"}));
  disk.Delete("C:\\TALK\\RQ.HLP");
  Read("F1, Down");
  EXPECT_EQ(Place(), "2:1");
}

TEST_F(DialogsTest, TheDictionaryReportsWhatGoesWrongAndTidiesUp) {
  // The three lines are a word that the dictionary lacks, a line with no word at all, and a word
  // that it has, in the order of the three answers expected below.
  disk.Write("EN.TXT", "qqq\n \nbook\n");
  View("EN.TXT", "Ctrl+F6, Enter, Down, Ctrl+F6, Down, Ctrl+F6, Ctrl+Home, Up, Esc");
  EXPECT_THAT(Heard(), Tells({"Слово не найдено", "неудается локализовать слово", "книга"}));
  EXPECT_THAT(Tones(), Contains(kEdgeTone));
  disk.Delete("C:\\TALK\\RQ.NDX");
  View("EN.TXT", "Ctrl+F6, Enter");
  EXPECT_THAT(Heard(), Tells({"открыть индексный файл"}));
  EXPECT_THAT(TemporaryFiles(), ElementsAre("RQ.SCR"));
}

}  // namespace
}  // namespace viewer
