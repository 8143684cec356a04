// The main roads, from a new user's first text to the printer.
#include "editor/tests/editor_test.h"

namespace editor {
namespace {

using Journey = EditorTest;
using At = std::pair<int, int>;

TEST_F(Journey, WriteANewTextAndSaveIt) {
  // Eleven words of six characters fill 66 columns, so the Да typed after them wraps to a line of
  // its own.
  const std::string line = Times(11, "слово ");
  EXPECT_EQ(Edit("/F1=NEW.TXT", {"type " + line + "Да", "F9 F9 Alt+X"}), 0);
  EXPECT_THAT(Heard(), SaysInOrder({"Невозможно прочесть файл NEW", "Начинаем новый текст",
                                    "эс эль о вэ о пробел", "дэ а", "Файл сохранен"}));
  EXPECT_THAT(Heard(), Not(Says("хотите сохранить")));
  // The wrapped line ends in its typed blank and gets no second one, while Да is saved with a
  // blank added.
  EXPECT_EQ(disk.Read("NEW.TXT"), line + "\nДа \n" + Times(2, std::string(19, ' ') + '\n'));
  EXPECT_THAT(disk.List(), ElementsAre("NEW.TXT"));
}

TEST_F(Journey, LeavingAsksWhetherToSave) {
  for (const char* no : {"Esc", "Backspace"}) {
    EXPECT_EQ(EditText("раз\n", {"type я", "Alt+X", no}), 0);
    EXPECT_EQ(disk.Read("A.TXT"), "раз\n");
    EXPECT_FALSE(disk.Exists("A.BAK"));
  }
  // A typed д is not taken as a yes. The question stays open until Enter, and then the old bytes
  // go to A.BAK.
  EXPECT_EQ(EditText("раз\n", {"type я", "Alt+X", "type д", "Tab Enter"}), 0);
  EXPECT_THAT(Heard(), SaysInOrder({"хотите сохранить", "дэ Ошибка, Да, это ввод",
                                    "вносились изменения", "Да", "Записан файл"}));
  EXPECT_EQ(disk.Read("A.TXT"), "яраз \n");
  EXPECT_EQ(disk.Read("A.BAK"), "раз\n");
}

TEST_F(Journey, TheNextRunReturnsToTheFilePlaceAndSettings) {
  disk.Write("B.TXT", "раз\nдва три\n");
  // F3 and Alt+S change two settings here, and the next run presses the same keys again, so what
  // it reports shows the values it started from.
  Edit("", {"Alt+F9 Ctrl+Y", "type b.txt", "Enter Down Ctrl+Right F3 Alt+S Alt+Z"});
  EXPECT_THAT(
      disk.Read("C:\\TALK\\T.PAR"),
      HasSubstr("\n|b.txt|1||1|0|0|4|T|65|4|0|0|2|5|0|0|0|0|1|%|0|0|1|0|0|1|0|0|4|0|0| \n"));
  Edit("", {"F3 Alt+S"});
  EXPECT_THAT(Row(3), HasSubstr("два три"));
  EXPECT_EQ(Cursor(), At(2, 5));
  EXPECT_THAT(Heard(), Says("Перенос включен"));
  EXPECT_THAT(Transcript(), Contains("tempo 6"));
}

TEST_F(Journey, BlocksGoBetweenWindowsAndAreMovedDeletedAndJustified) {
  disk.Write("A.TXT", "раз два три\n");
  disk.Write("B.TXT", "аз буки веди глаголь\nдобро есть\n");
  // The block runs from два to the end of the line. It is pasted with neither a blank nor a line
  // break, hence "триаз".
  Edit("/F1=A.TXT /F2=B.TXT", {"Ctrl+Right Ctrl+B End Ctrl+K Ctrl+Ins Alt+2 Shift+Ins"});
  EXPECT_THAT(Heard(), SaysInOrder({"Блок нач", "Блок кон", "Есть", "О 2", "Блок вставлен"}));
  EXPECT_THAT(Row(2), HasSubstr("║два триаз буки"));

  // The block раз leaves the front and lands before the last letter, where End and Left put the
  // cursor. The second Ctrl+V must not insert it again.
  EXPECT_EQ(After("раз два три\n", {"Ctrl+B Right Right Right Ctrl+K End Left Ctrl+V Ctrl+V"}),
            " два трраз"
            "и \n");
  EXPECT_EQ(After("раз два три\n", {"Ctrl+B Ctrl+Right Ctrl+K Ctrl+U Ctrl+U"}), "два три \n");
  const std::string justified = After("аз буки веди глаголь\nдобро\n", {"Ctrl+B Ctrl+F Down"});
  EXPECT_THAT(Heard(), Says("Формат по ширине"));
  // The words have 17 letters, so three gaps of 15 or 16 blanks make a line of 62 to 65 columns.
  EXPECT_THAT(justified, ::testing::ContainsRegex("^аз {15,16}буки {15,16}веди {15,16}глаголь \n"));
}

TEST_F(Journey, SearchForwardsAndBackwards) {
  EditText("кот и пёс\n    ещё Кот\nкотик\n",
           {"F7", "type кот", "Enter F7 Enter F7 Enter F7 Enter Shift+F7 Enter"});
  // The search ignores case and finds parts of words: Кот follows eight characters, so it is at 2
  // 9, and котик counts at 3 1. The failed search leaves the cursor there, so Shift+F7 goes back
  // to 2 9.
  EXPECT_THAT(Heard(), SaysInOrder({"Да 1 1", "Да 2 9", "Да 3 1", "Контекст не найден", "Да 2 9"}));
  EXPECT_EQ(Cursor(), At(2, 9));
}

TEST_F(Journey, ReadingStopsAtSpaceAndReturnsAtEsc) {
  const std::string text = "Один. Два.\nТри. Четыре.\nПять. Шесть.\n";
  EditText(text, {"interrupt 6 Space", "Alt+F5"});
  EXPECT_THAT(Heard(), SaysInOrder({"Один", "Два", "Три"}));
  EXPECT_THAT(Heard(), Not(Says("Четыре")));
  EXPECT_EQ(Cursor(), At(2, 5));
  EXPECT_THAT(Row(3), HasSubstr("Три. Четыре."));

  EditText(text, {"interrupt 6 Space", "Alt+F5", "interrupt 4 Esc", "Alt+F5"});
  EXPECT_THAT(Heard(), SaysInOrder({"Три", "Четыре", "Пять"}));
  // Space had left the cursor at 2 5, right after "Три.", and the second reading began there. Esc
  // returns to that start although Пять on the next line was already being spoken.
  EXPECT_EQ(Cursor(), At(2, 5));
  EXPECT_THAT(Tones(), ElementsAre("1000 150", "1000 150"));
}

TEST_F(Journey, ALargeFileChosenInTheBrowserBecomesAListOfPieces) {
  disk.Write("A.TXT", "раз\n");
  disk.Write("BOOKS\\A.TXT", "");
  disk.Write("BOOKS\\BIG.TXT", Times(3000, "строка\n"));
  Edit("/F1=A.TXT", {Menu(kOpenFromBrowser), "Tab Down Enter Tab Down Enter", "screen",
                     "Down Down Alt+F9 Enter", "type я", "F9 F9"});
  EXPECT_THAT(Heard(), SaysInOrder({"Не хватает строк", "1", "2", "БИГ Ноль 1", "БИГ Ноль 2",
                                    "Какой файл", "Файл сохранен"}));
  EXPECT_THAT(Transcript(), Contains(HasSubstr("║D:\\BOOKS\\BIG02.TXT")));
  // The pieces have 1999 and 1001 lines, together the 3000 of the source. BIG01 is not opened, so
  // the blank after each word comes from the split itself.
  EXPECT_EQ(disk.Read("BOOKS\\BIG01.TXT"), Times(1999, "строка \n"));
  EXPECT_EQ(disk.Read("BOOKS\\BIG02.TXT"), "я" + Times(1001, "строка \n"));
}

TEST_F(Journey, TheWorkingCopyBringsTheTextBackAfterAKill) {
  // No leaving key ends this script, so the run is cut off. The wait lets a timed copy take я,
  // while ю comes later and is missing from the text restored below.
  EditText("раз\n", {"type я", "wait 300000", "type ю"});
  EXPECT_THAT(Tones(), ElementsAre("80 100"));
  EXPECT_EQ(disk.Read("A.TXT"), "раз\n");

  Edit("/F1=A.TXT", {Menu(kLoadWorkCopy), "Alt+Z"});
  EXPECT_EQ(disk.Read("A.TXT"), "яраз \n");
  EXPECT_FALSE(disk.Exists("A.RAB"));
}

TEST_F(Journey, TheDictionaryLeavesTheTextUnchanged) {
  disk.Write("DICT\\C", "cat - кошка\nbobcat - рысь\ncatch - разг. ловить\ncater - кормить\n");
  disk.Write("A.TXT", "a cat\n");
  EXPECT_EQ(Edit("/F1=A.TXT /Vd=DICT", {"Right Right F6 Enter Esc Alt+X"}), 0);
  // Enter goes on to catch and Esc leaves before cater. An entry must begin with the word, which
  // rules out bobcat.
  EXPECT_THAT(Heard(), SaysInOrder({"кошка", "в разговорной речи", "ловить", "Текст"}));
  EXPECT_THAT(Heard(), Not(AnyOf(Says("рысь"), Says("кормить"))));

  // The Enter that closes the last entry does not reach the text.
  EXPECT_EQ(Edit("/F1=A.TXT /Vd=DICT", {"Right Right F6 Enter Enter Enter Enter Alt+X"}), 0);
  EXPECT_THAT(Heard(), SaysInOrder({"кормить", "Везде", "не найдено"}));
}

TEST_F(Journey, FormatIntoPagesPrintAndRemoveTheMarkers) {
  const std::string saved =
      After("    раз два три четыре\nпять шесть\n",
            {Menu(kEditParameters), "Ctrl+Y", "type 14", "Down Down Ctrl+Y", "type 2",
             "Down Ctrl+Y", "type 1", "Down Down Down Down Ctrl+Y", "type 4", "Enter",
             Menu(kFormatIntoPages), "Enter", Menu(kPrint), "Enter Enter", Menu(kRemoveMarkers)});
  EXPECT_THAT(Heard(), SaysInOrder({"Отформатировано 4 строк", "Проверьте бумагу",
                                    "Проверьте бумагу", "Распечатка завершена", "Готово"}));
  // At 14 columns три does not fit after "    раз два", as it would end in column 15. Two lines
  // fill the first page, and the second begins with its number. The octal escape in "\0333" takes
  // three digits, so the bytes are ESC and the character 3.
  EXPECT_EQ(disk.Read("C:\\LPT1.PRN"), "\0333 \n    раз два \nтри четыре \n\n\f\n" +
                                           std::string(31, ' ') + "2 \nпять шесть \n");
  EXPECT_EQ(saved, "    раз два \nтри четыре \nпять шесть \n");
}

}  // namespace
}  // namespace editor
