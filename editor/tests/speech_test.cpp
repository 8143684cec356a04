// What reaches the speech driver and the FM chip.
#include "base/code_page.h"
#include "base/letters.h"
#include "base/tests/minus_sign_cases.h"
#include "editor/fm/fm_driver.h"
#include "editor/speech/transcription.h"
#include "editor/tests/editor_test.h"

namespace editor {
namespace {

using Speaking = EditorTest;

// Pause codes show as "~", and blanks are squeezed.
std::string Prepared(std::string_view text, ReadingFlags flags) {
  Language language;
  // With these small tables the cases do not depend on the shipped files. The rule for x has it
  // said by its key name and the rule for q leaves it silent, so "Shaqxa" gives "шA иксA".
  language.rules.LoadRules("sh = ш\nx = *\nq = ;\n"_cp);
  language.names.LoadKeyNames(
      "!- = минус\n!. = точка\n@32 = пробел\n!x = икс\n!Ф = эф\n!С = эс\n!Б = бэ\n!з = зэ\n"
      "!A = эй\n!B = би\n!( = скобка\n"_cp);
  std::string squeezed;
  // Splitting at blanks and joining with one keeps the expected texts independent of how many
  // blanks Transcribe puts between its parts.
  for (const std::string& word :
       base::SplitAtBlanks(Transcribe(base::FromUtf8(text), language, flags))) {
    squeezed += (squeezed.empty() ? "" : " ") + base::ReplaceAll(word, {&kPauseCode, 1}, "~");
  }
  return base::ToUtf8(squeezed);
}

TEST(KeyNames, CharactersAndExtendedKeysAreNamedApart) {
  NamKey names;
  // An @ names a character by its code and a # an extended key, so 59 can stand for both ';' and a
  // key. 316 is 256 + 60 and names extended key 60. The #x line has no number and is passed over
  // without failing the load.
  EXPECT_TRUE(names.LoadKeyNames("@59 = semicolon\n#59 = f one ; help\n#316 = f two\n#x = none\n"));
  EXPECT_EQ(names.GetCharName(';'), " semicolon");
  EXPECT_EQ(names.KeyNameText(0, 59), " f one");
  EXPECT_EQ(names.KeyNameText(0, 60), " f two");
  // The code of '<' is 60 too, but a key that gives a character does not get the extended key's
  // name. A lone blank means that there is no name.
  EXPECT_EQ(names.KeyNameText('<', 60), " ");
}

TEST(Transcription, FollowsTheReadingRules) {
  const ReadingFlags usual{.ActivePauseChars = EditorPauseChars};
  const ReadingFlags signs_named;
  const ReadingFlags blanks_named{.NameBlanks = true};
  const ReadingFlags ukrainian{.SecondLanguage = true};
  // As F5 and continuous reading with the signs named have it.
  const ReadingFlags hyphens_named{.SymbolPauseChars = kNoPauseChars};
  const ReadingFlags ukrainian_hyphens_named{
      .SecondLanguage = true, .SignsInSecondLanguage = true, .SymbolPauseChars = kNoPauseChars};
  // The letters read before switched only the words of the language, not the names of signs.
  const ReadingFlags hyphens_named_after_ukrainian_letters{.SecondLanguage = true,
                                                           .SymbolPauseChars = kNoPauseChars};
  const struct {
    const char* text;
    const ReadingFlags& flags;
    const char* prepared;
  } cases[] = {
      {"Привет, мир!", usual, "ПРИВЕТ, ~01, МИР! ~03,"},
      {"да. (нет", signs_named, "ДА. точка ~02, , скобка, НЕТ"},
      // The key's name "минус" is said only of a sign, and a hyphen has a name of its own.
      {"кто-то 1-2 -5", hyphens_named, "КТО дефи+с ТО 1, дефи+с 2, минус 5,"},
      {"кто-то", ukrainian_hyphens_named, "КТО дэфи+с ТО"},
      {"кто-то", hyphens_named_after_ukrainian_letters, "КТО дефи+с ТО"},
      {"мо+локо в доме", usual, "МОЛОКО В ДОМЕ"},
      {"США ФСБ ВУЗ", usual, "США - эф эс бэ ВУЗ"},
      {"а-----я", usual, "А ~05, ТУТ5, МИНУС ~10, Я"},
      {"да    нет", usual, "ДА НЕТ"},
      {"да      нет да", blanks_named, "ДА ~05, ТУТ6, ПРОБЕЛ ~10, НЕТ ПРОБЕЛ ДА"},
      {"да - -5", usual, "ДА ~01~01 минус 5,"},
      {"а:=1", usual, "А ,Присво+ить, 1,"},
      {"007 100 0.5 1.2.3", usual, "Ноль Ноль 7, 100, ноль 0.5, 1, 2.3,"},
      {"12345678901234567890", usual, "12, би;345, эй;678901234567890,"},
      // The pause that joins two lines in reading.
      {"счёта \x01"
       "0112345678901234567890 \x01"
       "010441",
       usual, "СЧЁТА ~01,12, би;345, эй;678901234567890, ~01, Ноль 441,"},
      {"5$ 2%", usual, "5, ДОЛЛАРОВ, 2, ПРОЦЕНТА,"},
      {"з 1%", ukrainian, "зз 1,ВИДСОТОК,"},
      {"п'ять 5$", usual, "ПЬЯТЬ 5, ДОЛЛАРИВ,"},
      {"Shaqxa it's", usual, "шA иксA IT-"},
  };
  // Long numbers are cut from the right: of twenty digits the last 15 stay together and the rest
  // goes in threes, as 12 and 345. A letter names each cut, эй the nearest to the end and би the
  // next.
  for (const auto& [text, flags, prepared] : cases) EXPECT_EQ(Prepared(text, flags), prepared);
}

TEST(Transcription, SaysMinusOnlyWhereANumberBegins) {
  for (const auto& [text, minus_signs] : base::testing::kMinusSignCases) {
    const std::string prepared = Prepared(text, {.ActivePauseChars = EditorPauseChars});
    // The word counted is the name that Prepared loads for '-', so both a lost minus and an extra
    // one change the number.
    EXPECT_EQ(base::testing::Occurrences(prepared, "минус"), minus_signs) << text;
  }
  // A line joined to the one before it begins with a pause, as after a blank.
  EXPECT_EQ(Prepared("1 \x01"
                     "01-5",
                     {}),
            "1, ~01, минус 5,");
}

TEST_F(Speaking, TheShippedLanguagesLoadCleanlyAndNameEveryKey) {
  for (const std::string name : {"C:\\TALK\\Rus1", "C:\\TALK\\Ukr1"}) {
    Language language;
    EXPECT_TRUE(language.rules.LoadRules(disk.ReadBytes(name + ".rul")));
    EXPECT_TRUE(language.names.LoadKeyNames(disk.ReadBytes(name + ".key")));
    for (char c = ' '; c < 0xFF; ++c) {
      // From 0x7F up a name is required of letters alone; the loop passes over other codes there.
      if (c < 0x7F || base::IsLetter(c)) {
        EXPECT_NE(language.names.GetCharName(c), " ") << int{c};
      }
      if (base::IsLatinLetter(c)) {
        EXPECT_TRUE(language.rules.Match({&c, 1})) << c;
      }
    }
  }
  EditText("ліс, не\n", {"Shift+F4 Alt+F5 F10"});
  EXPECT_THAT(Heard(), SaysInOrder({"Ukr1", "ЛИС", "НЭ", "Открыть файл"}));
}

// The letters read decide the words of a few signs; only the user changes the language whose
// rules and names are loaded.
TEST_F(Speaking, TheLettersReadChangeNoLanguageFilesAndNothingIsSaidOfThem) {
  // Heard() is asked again at each call, so the count belongs to the latest run.
  const auto ukr1_said = [&] {
    return std::ranges::count_if(
        Heard(), [](const std::string& said) { return said.find("Ukr1") != said.npos; });
  };
  EditText("Батальон вернулся домой\nгде его ждет 5$\n", {"F5 Down F5", "Alt+Z"});
  // ДОЛЛАРИВ has its Ukrainian form because of the letters read, while the words around it still
  // follow the first language's rules.
  EXPECT_THAT(Heard(), SaysInOrder({"БАТАЛЬОН ВЕРНУЛСЯ ДОМОЙ", "ГДЕ ЕГО ЖДЕТ 5 ДОЛЛАРИВ"}));
  EXPECT_EQ(ukr1_said(), 0);

  const std::string text = "Где же тигр играет\nЇжак\n";
  EditText(text, {"F5", "Down F5", "F10 Esc", "F1 Esc", "Alt+2 Alt+1", "Up F5", "Shift+F4", "F5",
                  "Alt+Z"});
  // Reading Їжак, opening the menu and changing windows leave ГДЕ as it was. ХДЭ, by the Ukrainian
  // rules, comes after Shift+F4.
  EXPECT_THAT(Heard(), SaysInOrder({"ГДЕ ЖЕ ТИГР ИГРАЕТ", "ЇЖАК", "ГДЕ ЖЕ ТИГР ИГРАЕТ", "Ukr1",
                                    "ХДЭ ЖЭ ТЫХР ЫХРАЭТ"}));
  EXPECT_EQ(ukr1_said(), 1);
  // What Alt+Z keeps is the language that the user set.
  EditText(text, {"F5", "Shift+F4", "F5"});
  // The first F5 speaks by the Ukrainian rules before any switch in this run, so this step depends
  // on the Alt+Z of the run before it. Shift+F4 then goes back to Rus1.
  EXPECT_THAT(Heard(), SaysInOrder({"ХДЭ ЖЭ ТЫХР ЫХРАЭТ", "Rus1", "ГДЕ ЖЕ ТИГР ИГРАЕТ"}));
}

TEST_F(Speaking, BadLanguageFilesAreReported) {
  // BAD has too many rules and no key file, and LONG has too many names and no rule file. The
  // voice reports the absent file, while row 24 shows the overflow of the one that was found.
  disk.Write("C:\\TALK\\BAD.RUL", Times(101, "a = b\n"));
  disk.Write("C:\\TALK\\LONG.KEY", Times(100, "!a = двенадцать букв\n"));
  Edit("/RL2=BAD", {"Shift+F4"});
  EXPECT_THAT(HeardLast(), Says("Нет файла названий служебных клавиш"));
  EXPECT_THAT(Row(24), HasSubstr("Переполнение Syns"));
  Edit("/RL2=LONG", {"Shift+F4"});
  EXPECT_THAT(HeardLast(), Says("Нет файла транскрибций"));
  EXPECT_THAT(Row(24), HasSubstr("переполнение NamKey"));
}

TEST_F(Speaking, ALineRichInSignsIsSpokenToItsEnd) {
  EditText(Times(70, "#*") + " конец\n", {"F4 F5"});
  EXPECT_THAT(HeardLast(), Says(Times(70, "решётка звёздочка ") + "конец"));
  // The names of the signs have 1120 letters in all, so the line takes at least five pieces. The
  // length is measured in the code page, as a Cyrillic letter takes two bytes in UTF-8.
  for (const std::string& piece : Heard()) EXPECT_LE(base::FromUtf8(piece).size(), 255u);
}

TEST_F(Speaking, ANegativeNumberIsHeardWithItsMinus) {
  EditText("Температура -5, завтра +3\nБаланс: -150 руб.\n", {"F5", "Down F5"});
  EXPECT_THAT(Heard(), SaysInOrder({"температура минус 5", "завтра плюс 3", "минус 150"}));
  // F5 names a hyphen too, by a name of its own, before and after the signs are named.
  EditText("Кто-то в 1941-1945, счёт;-20,50\n", {"F5", "Alt+R", "F5"});
  // A '-' between two digits is a hyphen, but after the semicolon it begins the number 20 and is a
  // minus.
  EXPECT_THAT(Heard(), SaysInOrder({"кто дефис то в 1941 дефис 1945", "минус 20", "Со знаками",
                                    "кто дефис то в 1941 дефис 1945", "минус 20"}));
  EXPECT_THAT(Heard(), Not(SaysInOrder({"кто минус"})));
  // A line with a Ukrainian apostrophe changes the name only when the user sets the language.
  EditText("м'ясо\nКто-то\n", {"F5", "Down F5", "Shift+F4", "F5"});
  EXPECT_THAT(Heard(), SaysInOrder({"мьясо", "кто дефис то", "кто дэфис то"}));
  // F5 names every sign, the dash too; reading on says only the minus of a number.
  EditText("Годы 1941г.-1945г., пункты 1)-2), итог -5.\n", {"Alt+F5"});
  EXPECT_THAT(Heard(), SaysInOrder({"1941", "1945", "1", "2", "итог минус 5"}));
  // The line has one real minus, before the 5, so a second would mean that a dash was read as one.
  EXPECT_THAT(Heard(), Not(SaysInOrder({"минус", "минус"})));
}

TEST_F(Speaking, ReadingJoinsBrokenWordsAndUsesItsOwnRate) {
  disk.Write("A.TXT", "пере-\nнос\n\nконец\n");
  Edit("/F1=A.TXT /R=40", {"Alt+F5"});
  // The hyphen at the end of the line is dropped and the halves are spoken as one word. The blank
  // line after them does not stop the reading.
  EXPECT_THAT(Heard(), Contains(HasSubstr("ПЕРЕНОС")));
  EXPECT_THAT(Heard(), Says("конец"));
  EXPECT_THAT(Transcript(), Contains("tempo 40"));
}

TEST_F(Speaking, ReadingOnKeepsTheNumbersThatStartLinesWhole) {
  disk.Write("A.TXT", "Номер счёта\n12345678901234567890\nТелефон\n0441234567\n");
  Edit("/F1=A.TXT", {"Alt+F5"});
  EXPECT_THAT(Heard(), Says("счёта 12 би 345 эй 678901234567890 Телефон Ноль 441234567"));
  // The pause that joins two lines ends in two digits. Taken into the account number, they would
  // make it 22 digits long and need a third cut, named си.
  EXPECT_THAT(Heard(), Not(Says("си")));
}

TEST_F(Speaking, SpeechCanBeSwitchedOffAndStaysOffThroughMenus) {
  // Opening and closing the menu must not turn the speech on again.
  EditText("\n", {"Alt+A F10 Esc", "type а"});
  EXPECT_THAT(HeardLast(), IsEmpty());
  EditText("\n", {"Alt+A Alt+A", "type а"});
  EXPECT_THAT(HeardLast(), ElementsAre(" а,"));
}

class Ports final : public platform::Sound {
 public:
  void Play(const platform::Tone&) override {}
  void PlayBeside(const platform::Tone&) override {}
  void BeeperOn(int) override {}
  void BeeperOff() override {}
  void WriteFm(std::uint8_t fm_register, std::uint8_t value) override {
    // Register and value are packed into one int, so register 0x43 with value 1 is 0x4301 and a
    // sequence of writes compares as a plain list.
    writes.push_back(fm_register << 8 | value);
  }
  // A present chip answers according to the last write, so something must have been written before
  // it is asked. An absent one gives 0xFF without a look at the list.
  std::uint8_t FmStatus() override { return !has_chip ? 0xFF : writes.back() == 0x0421 ? 0xC0 : 0; }

  bool has_chip = true;
  std::vector<int> writes;
};

TEST(FmDriver, WritesNotesAndLevelsOnlyToAChipThatAnswers) {
  for (const bool has_chip : {true, false}) {
    Ports ports;
    ports.has_chip = has_chip;
    fm::FmDriver driver(ports);
    driver.FmInit();
    // FmInit makes writes of its own; dropping them leaves those of the calls below.
    ports.writes.clear();
    driver.FmChannelVolume(0, 200);
    driver.FmPlayFrequency(0, 440);
    driver.FmNoteOn(0, 48);
    // Channel 9 adds no write: the expected registers are 0x43, 0xA0 and 0xB0, all used for
    // channel 0.
    driver.FmNoteOn(9, 0);
    driver.FmNoteOff(0);
    // 0xB02E and 0xB00E differ in bit 0x20, the key-on bit of an OPL chip, and the last write
    // clears it.
    const std::vector<int> expected = {0x4301, 0xA063, 0xB00E, 0xB02E, 0xA063, 0xB00E};
    EXPECT_EQ(ports.writes, has_chip ? expected : std::vector<int>());
  }
}

}  // namespace
}  // namespace editor
