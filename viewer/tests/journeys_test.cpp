// A user's ways through the viewer from start to end, and a user who presses anything.
#include "base/code_page.h"
#include "platform/testing/ordeals.h"
#include "viewer/tests/viewer_test.h"

namespace viewer {
namespace {

using JourneyTest = ViewerTest;

TEST_F(JourneyTest, ListenSkipStopAndComeBackToTheSameLine) {
  EXPECT_EQ(Read("interrupt 1 Right, interrupt 2 Space, F6, Esc, Enter"), 0);
  // Right skips ahead while the first piece is spoken, and Space stops the reading in the second
  // paragraph. The viewer then exits normally, which stores the place for the run below.
  EXPECT_THAT(Heard(), Tells({"загру+жено", "Глава первая", "Второй абзац", "Выйти из программы"}));
  EXPECT_THAT(Heard(), Not(Tells({"деда"})));
  EXPECT_THAT(ScreenText(), HasSubstr("MURAVEL\nверсия - 2.32"));
  EXPECT_THAT(TemporaryFiles(), IsEmpty());
  Read("");
  EXPECT_EQ(Place(), "4:1");
}

TEST_F(JourneyTest, RecodeAKoi8Text) {
  disk.WriteBytes("KOI.TXT", "\xF0\xD2\xC9\xD7\xC5\xD4 \xCD\xC9\xD2\xD5\n");
  // A code page is named only after a pause. The two F8 without a wait between them pass over one
  // silently, which is why "виндовс" must not be heard.
  View("KOI.TXT", "F8, wait 300, F8, F8, wait 300, F2, type DOS.TXT, Enter");
  EXPECT_THAT(Heard(), Tells({"Смена кодировки", "кои8 эр", "обычная", "кои8 эр", "Создан файл",
                              "Записано: 1 строк"}));
  EXPECT_THAT(Heard(), Not(Tells({"виндовс"})));
  EXPECT_EQ(disk.Read("DOS.TXT"), "Привет миру\n");
}

TEST_F(JourneyTest, HearAUkrainianTextFromWindowsKoi8AndWord) {
  // "Київ і Львів - їжак, ґанок, Європа." as each of them stores it.
  std::string word(1536, '\0');
  // Each character is stored as two bytes, low byte first. The long dash and the ellipsis have to
  // come out as "-" and ".", because all three files are compared with the same text.
  for (const char16_t code : std::u16string_view(u"Київ і Львів — їжак, ґанок, Європа…")) {
    word += {static_cast<char>(code), static_cast<char>(code >> 8)};
  }
  disk.WriteBytes(
      "WIN.TXT",
      "\xCA\xE8\xBF\xE2 \xB3 \xCB\xFC\xE2\xB3\xE2 - \xBF\xE6\xE0\xEA, \xB4\xE0\xED\xEE\xEA, "
      "\xAA\xE2\xF0\xEE\xEF\xE0.\n");
  disk.WriteBytes(
      "KOI.TXT",
      "\xEB\xC9\xA7\xD7 \xA6 \xEC\xD8\xD7\xA6\xD7 - \xA7\xD6\xC1\xCB, \xAD\xC1\xCE\xCF\xCB, "
      "\xB4\xD7\xD2\xCF\xD0\xC1.\n");
  disk.WriteBytes("UKR.DOC", word + std::string(2, '\0'));
  // The Word document takes one more Enter than the texts, to answer the question about
  // conversion.
  for (const auto& [name, steps] : {std::pair{"WIN.TXT", "F5, Right, Right"},
                                    {"KOI.TXT", "F5, Right, Right"},
                                    {"UKR.DOC", "Enter, F5, Right, Right"}}) {
    View(name, steps);
    EXPECT_THAT(Heard(), Tells({"Київ і Львів - їжак, ґанок, Європа", "и", "ЙЙИИ"})) << name;
    EXPECT_THAT(Heard(), Not(Tells({"символ"}))) << name;
    EXPECT_THAT(ScreenText(), HasSubstr("і Львів - їжак, ґанок, Європа.")) << name;
  }
}

TEST_F(JourneyTest, AKoi8RTableKeepsItsFramesAndItsTextItsLetters) {
  // A table drawn in single and double lines between lines of "Это текст страницы на русском
  // языке.".
  const std::string prose =
      "\xFC\xD4\xCF \xD4\xC5\xCB\xD3\xD4 \xD3\xD4\xD2\xC1\xCE\xC9\xC3\xD9 \xCE\xC1 "
      "\xD2\xD5\xD3\xD3\xCB\xCF\xCD \xD1\xDA\xD9\xCB\xC5.\n";
  // In KOI8-U the bytes A4h, A7h and ADh are the letters є, ї and ґ, as in the Ukrainian text
  // above, while in KOI8-R they draw frames. Here they stand in a frame between Russian lines, so
  // they must be shown as lines.
  disk.WriteBytes("TABLE.TXT", prose + prose +
                                   "\xA4\x80\x80\xB7\x80\x80\xA7\n"
                                   "\xB0\x80\x80\xBD\x80\x80\xB4\n"
                                   "\xAA\x80\x80\xBA\x80\x80\xAD\n" +
                                   prose + prose);
  View("TABLE.TXT", "");
  EXPECT_THAT(ScreenText(), HasSubstr("║╓──╥──╖"));
  EXPECT_THAT(ScreenText(), HasSubstr("║╟──╫──╢"));
  EXPECT_THAT(ScreenText(), HasSubstr("║╙──╨──╜"));
  // Two Downs pass the first lines of prose; the four F5 then read the three rows of the table and
  // the line of prose after it. The letter names below would be heard if the frame were taken for
  // letters.
  View("TABLE.TXT", "Down, Down, F5, Down, F5, Down, F5, Down, F5");
  EXPECT_THAT(Heard(), Tells({"кои8 эр", "Это текст страницы на русском языке"}));
  for (const std::string letters : {"и и", "йэ", "гэ", "йи"}) {
    EXPECT_THAT(Heard(), Not(Contains(HasSubstr(letters))));
  }
}

TEST_F(JourneyTest, AKoi8TimetableAndAShortWindowsLetterAreReadInTheirCodePages) {
  // One line of Russian words stands against six of frames and digits, so the code page has to be
  // found from little text and the frames must not mislead the choice.
  std::string timetable = StoredAs("Расписание поездов\n╔═════╦═══════╗\n", Koi8To866());
  for (int row = 0; row < 4; ++row) timetable += StoredAs("║ 101 │ 09:40 ║\n", Koi8To866());
  disk.WriteBytes("TABLE.TXT", timetable + StoredAs("╚═════╩═══════╝\n", Koi8To866()));
  View("TABLE.TXT", "F5");
  EXPECT_THAT(Heard(), Tells({"кои8 эр", "Расписание поездов"}));
  EXPECT_THAT(ScreenText(), HasSubstr("║ 101 │ 09:40 ║"));
  // A byte 1Fh in a plain text is its own, not the import's mark that keeps the next byte as it is.
  disk.WriteBytes("LETTER.TXT", "\x1F" + StoredAs("Письмо соседу по даче, написанное весной.\n"
                                                  "Спасибо за письмо.\n",
                                                  Cp1251To866()));
  View("LETTER.TXT", "F5");
  EXPECT_THAT(Heard(), Tells({"виндовс", "Письмо соседу по даче, написанное весной"}));
  EXPECT_THAT(ScreenText(), HasSubstr("Письмо соседу"));
}

TEST_F(JourneyTest, AWebPageIsReadWholeWithTheCharactersThatItNames) {
  std::string words;
  for (const char32_t c : std::u32string_view(U"Главные достопримечательности города Москвы")) {
    // Each of the 40 letters becomes a reference of seven bytes, such as "&#1043;" for "Г". With
    // three blanks that is 283 bytes, more than the 255 characters of a line, so cutting the
    // source into lines before decoding could split a reference in two.
    words += c < 0x80 ? std::string{static_cast<char>(c)} : "&#" + std::to_string(c) + ';';
  }
  disk.WriteBytes("PAGE.HTM", "<p>" + words +
                                  StoredAs("<p>&laquo;Война и мир&raquo; &mdash; роман, "
                                           "а досто&shy;примечательность &ndash; дом&hellip;",
                                           Cp1251To866()));
  View("PAGE.HTM", "Enter");
  EXPECT_THAT(ScreenText(), HasSubstr("║     Главные достопримечательности города Москвы   "));
  EXPECT_THAT(ScreenText(),
              HasSubstr("║     \"Война и мир\" - роман, а достопримечательность - дом."));
  // These are what would be left on the screen of a reference that was not decoded or was decoded
  // in part.
  for (const std::string shown : {"&", ";", "aquo", "mdash"}) {
    EXPECT_THAT(ScreenText(), Not(HasSubstr(shown)));
  }
  View("PAGE.HTM", "Enter, F5, Down, F5");
  EXPECT_THAT(Heard(), Tells({"Главные достопримечательности города Москвы", "Война и мир"}));
}

TEST_F(JourneyTest, ACharacterReferenceIsItsOwnCharacterInEveryCodePage) {
  // "Документ &#8470; 5", "&#1050;&#1080;&#1111;&#1074;" (Київ) and "Это текст страницы на
  // русском языке.".
  const std::string references = "&#8470; 5<p>&#1050;&#1080;&#1111;&#1074;<p>";
  // The numbers in the references are Unicode and mean the same in each page, while the text
  // around them is in Windows, KOI8 or DOS bytes. Passing the decoded characters through the
  // page's own code page again would spoil them in at least some of the three.
  for (const auto& [name, page] : {
           std::pair{"WIN.HTM",
                     "<p>\xC4\xEE\xEA\xF3\xEC\xE5\xED\xF2 " + references +
                         "\xDD\xF2\xEE \xF2\xE5\xEA\xF1\xF2 \xF1\xF2\xF0\xE0\xED\xE8\xF6"
                         "\xFB \xED\xE0 \xF0\xF3\xF1\xF1\xEA\xEE\xEC \xFF\xE7\xFB\xEA\xE5."},
           {"KOI.HTM", "<p>\xE4\xCF\xCB\xD5\xCD\xC5\xCE\xD4 " + references +
                           "\xFC\xD4\xCF \xD4\xC5\xCB\xD3\xD4 \xD3\xD4\xD2\xC1\xCE\xC9\xC3\xD9 "
                           "\xCE\xC1 \xD2\xD5\xD3\xD3\xCB\xCF\xCD \xD1\xDA\xD9\xCB\xC5."},
           {"DOS.HTM", "<p>\x84\xAE\xAA\xE3\xAC\xA5\xAD\xE2 " + references +
                           "\x9D\xE2\xAE \xE2\xA5\xAA\xE1\xE2 \xE1\xE2\xE0\xA0\xAD\xA8\xE6\xEB "
                           "\xAD\xA0 \xE0\xE3\xE1\xE1\xAA\xAE\xAC \xEF\xA7\xEB\xAA\xA5."},
       }) {
    disk.WriteBytes(name, page);
    View(name, "Enter");
    EXPECT_THAT(ScreenText(), HasSubstr("     Документ № 5")) << name;
    EXPECT_THAT(ScreenText(), HasSubstr("     Київ")) << name;
    EXPECT_THAT(ScreenText(), HasSubstr("     Это текст страницы")) << name;
    View(name, "Enter, F5, Down, F5");
    EXPECT_THAT(Heard(), Tells({"Документ № 5", "Київ"})) << name;
  }
}

TEST_F(JourneyTest, AnApostropheIsAnApostropheAnAccentIsDroppedAndANulIsABlank) {
  const std::string heard_nul = "\\x00";  // as the transcript writes a zero byte
  disk.Write("NEAR.HTM", "<p>п&#700;ять за&#769;мок ОДИН&#0;ДВА");
  // The length is given because the text has a zero byte in the middle, at which a plain literal
  // would end.
  disk.WriteBytes("NUL.TXT", std::string("\x8E\x84\x88\x8D\0\x84\x82\x80\n", 9));
  View("NEAR.HTM", "Enter, F5");
  EXPECT_THAT(ScreenText(), HasSubstr("п'ять замок ОДИН ДВА"));
  EXPECT_THAT(Heard(), Tells({"п'ять замок ОДИН ДВА"}));
  View("NUL.TXT", "F5");
  EXPECT_THAT(Heard(), Tells({"ОДИН ДВА"}));
  EXPECT_THAT(Heard(), Not(Contains(HasSubstr(heard_nul))));
  // A table's field padded with zero bytes.
  std::string table = PeopleTable();
  const std::string anna = base::FromUtf8("Анна");
  // Six bytes replace six, four letters and two of padding, so the fields after the name stay
  // where they are.
  table.replace(table.find(anna + "  "), 6, anna + std::string(2, '\0'));
  disk.WriteBytes("PEOPLE.DBF", table);
  View("PEOPLE.DBF", "Enter, F5");
  EXPECT_THAT(Heard(), Tells({"Анна"}));
  EXPECT_THAT(Heard(), Not(Contains(HasSubstr(heard_nul))));
}

TEST_F(JourneyTest, AWordDocumentKeepsItsLettersBesideAWindowsText) {
  // "Это текст страницы на русском языке." in Windows-1251, and an English document in Word.
  disk.WriteBytes("WIN.TXT",
                  "\xDD\xF2\xEE \xF2\xE5\xEA\xF1\xF2 \xF1\xF2\xF0\xE0\xED\xE8\xF6\xFB \xED\xE0 "
                  "\xF0\xF3\xF1\xF1\xEA\xEE\xEC \xFF\xE7\xFB\xEA\xE5.\n");
  std::string word(1536, '\0');
  for (const char16_t code : std::u16string_view(u"One Russian word: привет.")) {
    word += {static_cast<char>(code), static_cast<char>(code >> 8)};
  }
  disk.WriteBytes("ENG.DOC", word + std::string(2, '\0'));
  // Both documents are open at once and read in turn, the Word one first. The code page found for
  // one window must not be applied to the other.
  View("WIN.TXT ENG.DOC", "Enter, Alt+2, F5, Alt+1, F5");
  EXPECT_THAT(Heard(), Tells({"One Russian word: привет", "Это текст страницы на русском языке"}));
  EXPECT_THAT(Heard(), Not(Contains(HasSubstr("не определена"))));
}

TEST_F(JourneyTest, TypographicSignsOfWindowsAreNoLetters) {
  // In code page 866 the bytes 97h, 85h, A0h and ABh are letters, but in Windows-1251 they are a
  // dash, an ellipsis, a no-break space and a quotation mark. Counted as letters they could tip
  // the choice of the code page, and here they stand beside few Russian words.
  disk.WriteBytes("FAQ.TXT",
                  "Debian GNU/Linux \x97 \xFD\xF2\xEE \xF1\xE2\xEE\xE1\xEE\xE4\xED\xE0\xFF "
                  "\xF1\xE8\xF1\xF2\xE5\xEC\xE0\xA0\xAB\xE4\xEB\xFF \xE2\xF1\xE5\xF5\xBB\x85\n");
  View("FAQ.TXT", "F5");
  EXPECT_THAT(ScreenText(), HasSubstr("Debian GNU/Linux - это свободная система \"для всех\"."));
  EXPECT_THAT(Heard(), Tells({"Debian GNU/Linux - это свободная система для всех"}));
}

TEST_F(JourneyTest, HearALineAWordALetterAndItsCode) {
  Read("Down, F5, Ctrl+Right, Ctrl+Right, Right, Del, Ctrl+O, F5");
  // The code 174 is that of "о" in code page 866. The last F5 reads from the cursor, which stands
  // inside "море", so only "оре" is heard.
  EXPECT_THAT(Heard(), Tells({"га о море", "весь день", "о", "море", "о", "174", "все символы",
                              "оре тэчк"}));
  EXPECT_EQ(Place(), "2:7");
}

TEST_F(JourneyTest, SearchGoToALineAndAskWhereWeAre) {
  Read(
      "F7, type АБЗАЦ, Enter, Alt+L, Tab, Alt+L, Shift+Tab, Alt+L, Ctrl+G, type 3, Enter, Alt+P, "
      "Alt+R");
  EXPECT_THAT(Heard(), Tells({"четвёртая строка", "шестая строка", "четвёртая строка",
                              "третья строка", "процентов", "осталось"}));
  EXPECT_THAT(Row(2), HasSubstr(" 00:00:05 "));
}

TEST_F(JourneyTest, LayABookmarkAndReturnToIt) {
  Read("Down, Ctrl+M, Enter, type море, Enter, Esc, Ctrl+End, Esc, Enter");
  Read("Ctrl+M, Enter");
  EXPECT_THAT(Heard(), Tells({"Списак закладак", "море", "вторая строка", "текст"}));
  EXPECT_EQ(Place(), "2:1");
}

TEST_F(JourneyTest, MarkHearAndWriteABlock) {
  Read(
      "Down, Down, Down, Ctrl+K, Ctrl+B, Down, Ctrl+K, Ctrl+K, Ctrl+K, Ctrl+Enter, Ctrl+K, Ctrl+W, "
      "type PART.TXT, Enter");
  EXPECT_THAT(Heard(),
              Tells({"начало", "конец", "Второй абзац", "сказал дед", "записано", "две строки"}));
  EXPECT_THAT(Heard(), Not(Tells({"Третий"})));
  EXPECT_EQ(disk.Read("PART.TXT"), "   Второй абзац; он короткий.\n   - Дом, - сказал дед.\n");
}

TEST_F(JourneyTest, OpenTwoMarkedFilesAndMoveBetweenThem) {
  disk.Write("ДВА.TXT", "два\n");
  disk.Write("ТРИ.TXT", "три\n");
  Read("F3, type *.*, Enter, Down, Ins, Down, Ins, Enter, Alt+2, F5, Alt+0, Enter, Alt+F3, Alt+0");
  EXPECT_THAT(Heard(),
              Tells({"загру+жено", "загру+жено", "акно 2", "три", "первое окно", "Закрыто"}));
  // ДВА.TXT was in window 1 and has been closed. The other file keeps its number 2 and does not
  // move up.
  EXPECT_THAT(ScreenText(), HasSubstr("2       ТРИ.TXT"));
  EXPECT_THAT(ScreenText(), Not(HasSubstr("ДВА")));
}

TEST_F(JourneyTest, ReadATableByColumns) {
  disk.WriteBytes("PEOPLE.DBF", PeopleTable());
  View("PEOPLE.DBF", "Enter, F5, Ctrl+Right, Alt+N, Alt+Y, Down, F5");
  // The date is stored in eight characters, the length shown below, and spoken in ten with its
  // slashes.
  EXPECT_THAT(Heard(), Tells({"Анна", "ДАТА", "название поля: ДАТА", "датовый", "30/11/1975"}));
  EXPECT_THAT(Row(3), HasSubstr("Имя: ДАТА        Тип: датовый        Длина: 8"));
}

TEST_F(JourneyTest, ListenToAPage) {
  disk.Write("PAGE.HTM", "<html><p>Добрый <b>день</b>.</p></html>");
  View("PAGE.HTM", "Enter, F6, Space, Esc, Enter");
  EXPECT_THAT(Heard(), Tells({"загру+жено", "Добрый день"}));
  EXPECT_THAT(TemporaryFiles(), IsEmpty());
}

TEST_F(JourneyTest, LookWordsUp) {
  disk.Write("EN.TXT", "the House\n");
  View("EN.TXT", "Ctrl+Right, Ctrl+F6, Down, Enter, type 1, Enter, type water, Enter, Esc");
  EXPECT_THAT(Heard(), Tells({"HOUSE", "дом", "HOW", "неверный первый символ", "WATER", "вода"}));
  EXPECT_EQ(TopLine(), "House");
  EXPECT_THAT(TemporaryFiles(), ElementsAre("RQ.SCR"));
}

TEST_F(JourneyTest, SetAnAlarmHearItWhileReadingAndSaveIt) {
  // Three hundred short lines give the reading enough time to run into the alarm. The last line
  // has its own word, so that hearing it after the alarm's text proves that the reading went on.
  std::string slow_book;
  for (int i = 0; i < 150; ++i) slow_book += "строка\n\n";
  disk.Write("SLOW.TXT", slow_book + "последняя\n");
  View("SLOW.TXT",
       "F10, 7, Enter, 9, Enter, Enter, Space, Tab, type 10:21, Tab, type пора пить чай, Enter, "
       "Esc, "
       "F6, Space, Space, Shift+F9, Enter, F1, F6");
  EXPECT_THAT(Heard(), Tells({"строка", "пора пить чай", "последняя", "читает вслух тексты"}));
  // The byte 05h is the length of "10:21". The literal is split after it because the digits would
  // otherwise be taken into the hex escape.
  EXPECT_THAT(disk.ReadBytes("C:\\TALK\\RQ.CFG"), HasSubstr("\x01\x05"
                                                            "10:21\x01"));
}

TEST_F(JourneyTest, RandomKeysHarmNeitherTheViewerNorItsSettings) {
  disk.WriteBytes("PEOPLE.DBF", PeopleTable());
  disk.Write("SUB\\PAGE.HTM", "<p>one two<br>три");
  const auto keys = platform::testing::RandomKeys(
      7, 3000,
      Script("F10, Enter, Enter, Tab, Down, Ctrl+K, Ctrl+M, Ctrl+F6, F3, type *.*, 7, Space"));
  do {
    // Random keys may save something over the book, so it is written anew before each run. A
    // result of 0 is an ordinary exit, after which the viewer is started again; any other ends the
    // loop.
    disk.Write("BOOK.TXT", kBook);
  } while (Run("MURAVEL BOOK.TXT PEOPLE.DBF SUB\\PAGE.HTM", keys) == 0);
  // Whatever the keys changed in the settings, the file must keep its fixed size and not be cut
  // short or grow.
  EXPECT_EQ(disk.ReadBytes("C:\\TALK\\RQ.CFG").size(), 2645);
}

}  // namespace
}  // namespace viewer
