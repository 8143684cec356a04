#include "speech/text/transcription.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "base/code_page.h"
#include "base/tests/minus_sign_cases.h"
#include "base/text.h"

namespace speech {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Le;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

constexpr SpeechSettings kUkrainian{.UkrainianRules = true};
constexpr SpeechSettings kGerman{.GermanLatin = true};
// Only the blank is left as a pause, so punctuation that is otherwise silent gets its name.
constexpr SpeechSettings kAllSymbols{.PauseChars = CharSet(" ")};

// In UTF-8, without the blanks at its ends; "|" parts the pieces.
std::string Spoken(std::string_view text, const SpeechSettings& settings = {},
                   const Profile& profile = {}) {
  std::string all;
  for (const std::string& piece : Transcribe(base::FromUtf8(text), settings, profile)) {
    // The trimming hides the blank that pieces begin with, so a wrong padding shows only in tests
    // that use Transcribe itself.
    all += base::ToUtf8(base::Trim(piece)) + '|';
  }
  return std::string(base::TrimRight(all, "|"));
}

using Cases = std::initializer_list<std::pair<std::string_view, std::string_view>>;

void ExpectSpoken(const SpeechSettings& settings, Cases cases) {
  // EXPECT lets the remaining rows run after a failure, and the printed text tells which row it
  // was.
  for (const auto& [text, spoken] : cases) EXPECT_EQ(Spoken(text, settings), spoken) << text;
}

// Zero or negative `times` gives an empty string.
std::string Repeated(std::string_view text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

TEST(TranscriptionTest, ThePaddingIsSpokenAndExtraBlanksAreNot) {
  // Three blanks in front shrink to one and four after the comma to two.
  EXPECT_THAT(Transcribe("   Да,    нет"_cp, {}), ElementsAre(" ДА,  НЕТ  "_cp));
  EXPECT_THAT(Transcribe("", {}), ElementsAre("   "));
}

TEST(TranscriptionTest, AbbreviationsAreSpelled) {
  // "МВД" has no vowel and is spelled in either case, "ЦРУ" has its one vowel at the end, "АО" has
  // nothing but vowels, and "USA" and "ОБСЕ" come from a list. "ABCdef" parts before the C, so
  // "AB" is spelled and "Cdef" is read. "в." is spelled since a period, not a blank, follows.
  ExpectSpoken({}, {{"МВД", "-Эмм Вэ Дэ"},
                    {"мвд", "-Эмм Вэ Дэ"},
                    {"ЦРУ", "-Цэ Эр У"},
                    {"АО", "-А О"},
                    {"USA", "-Ю Эс Эй"},
                    {"ОБСЕ", "-О Бэ Эс Е"},
                    {"ABCdef", "-Эй Би КDЭF"},
                    {"дляМВД", "ДЛЯ-Эмм Вэ Дэ"},
                    {"ш", "-Ша"},
                    {"в.", "-Вэ"},
                    {"е+сли", "-Е +СЛИ"},
                    {"вот МВД?", "ВОТ -Эмм Вэ Дэ"}});
}

TEST(TranscriptionTest, WordsAreRead) {
  // "ВУЗ" is read because its one vowel is inside, "ТЫ" because of the Ы, and "США" only because
  // it is listed. In "мо+ст" the "ст" has no vowel and would be spelled if the stress mark did not
  // tie it to "мо". Ж is doubled where no Cyrillic letter stands right before it, hence "ЖЖУК" and
  // "МО+ЖЖЕТЕ" but "УЖАС".
  ExpectSpoken({}, {{"ВУЗ ООН ОН США", "ВУЗ ООН ОН США"},
                    {"Usa", "UСA"},
                    {"ТЫ ДЛЯ", "ТЫ ДЛЯ"},
                    {"в к_с доме", "В К С ДОМЕ"},
                    {"мо+ст мо=ст", "МО+СТ МОСТ"},
                    {"жук мо+жете ужас", "ЖЖУК МО+ЖЖЕТЕ УЖАС"},
                    {"съёмы эти", "СъёМы эТИ"},
                    {"бульон", "БУЛёН"},
                    {"кто-то", "КТОТО"},
                    {"да?! нет: так", "ДА?   НЕТ: ТАК"}});
}

TEST(TranscriptionTest, Ukrainian) {
  ExpectSpoken(kUkrainian, {{"ґанок їжак єдині", "гАНОК йиЖАК еДЫНи"},
                            {"це", "ТСЭ"},
                            {"п'ять з`їзд", "ПъЯТЬ ЗъйиЗД"},
                            {"з Й ш", "зз ЙЙ -Ша"}});
}

TEST(TranscriptionTest, TheOtherUkrainianLayoutIsConvertedFirst) {
  const SpeechSettings swapping{.UkrainianRules = true, .UkrainianLayoutSwap = true};
  // In the other layout ґ stands for є, є for ї and ї for ґ, so both texts must give the same
  // pieces.
  EXPECT_EQ(Transcribe("об'ґм єм їав"_cp, swapping), Transcribe("об'єм їм ґав"_cp, kUkrainian));
}

TEST(TranscriptionTest, EnglishLetters) {
  // C is soft in "cycle" but hard in "cyan", where a vowel follows the Y. X is voiced between the
  // vowels of "taxi" and not at the end of "hex". In "catHat" the capital begins a new word, so t
  // and H do not join into one sound.
  ExpectSpoken({}, {{"phone the city", "ФОNЭ ЗЭ ЦITЫ"},
                    {"book new taxi", "BУУK NЬЮ TAГЗI"},
                    {"yes my zhuk", "ЙЭС MЫ ЖЖUK"},
                    {"cheap sheep", "ЧИП ШИИП"},
                    {"cycle cyan quiz", "ЦЫКLЭ КЙAN КUIЗ"},
                    {"jaw hex", "ДЖAВ ХЭКС"},
                    {"catHat", "КATХAT"}});
}

TEST(TranscriptionTest, GermanLetters) {
  // In the last row Д, Ф and Б inside Latin words are heard as umlauts, while the Д of "ВОДА"
  // remains a Cyrillic letter.
  ExpectSpoken(kGerman, {{"Schule viel Haus", "ШУлЕ ФИИль ХAУС"},
                         {"Stein Leute sehen", "ШТайN лёйТЭ ЗЭЭN"},
                         {"Szene Licht deutsch", "ССЭNЭ лИхТ DойТШ"},
                         {"Zeit ja Typ leicht", "ЦайТ йA ТИП ляйхТ"},
                         {"Match als", "MAЧ AльС"},
                         {"ausgang ausgang", "AУС GANG AУШGANG"},
                         {"BДr schФn fБr ВОДА", "BЭR ШёN FЮR ВОДА"}});
}

TEST(TranscriptionTest, Symbols) {
  ExpectSpoken({}, {{"1$ 3$ 11$ 5$", "1, ДОЛЛАР,  3, ДОЛЛАРА,  11, ДОЛЛАР,  5, ДОЛЛАРОВ,"},
                    {"3%", "3, ПРОЦЕНТА,"},
                    {"1+2=3", "1, Плюс 2, ,Равно, 3,"},
                    {"икс:=1", "ИКС ,Присво+ить, 1,"},
                    {"* №", ",Звё,"}});
  // "п'ять" has its apostrophe turned into a soft sign, although a plain apostrophe is named under
  // these settings.
  ExpectSpoken(kAllSymbols, {{"да.", "ДА. ,Тэчк,"},
                             {"^|:-", ",Крыш,  ,Верт,  ,Дво, Ми+нус"},
                             {"it's it'", "IT-Эс  IT, ,Апо+, ,"},
                             {"п'ять", "ПЬЯТЬ"},
                             {"№", ",Но+мер,"}});
  ExpectSpoken(kUkrainian, {{"2% 5$", "2,ВидсотКА, 5, ДОЛЛАРИВ,"}});
  EXPECT_EQ(Spoken("№#", kAllSymbols, kViewerProfile), "№ ,Номер,");
}

TEST(TranscriptionTest, Digits) {
  // Leading zeros are said one at a time. In a long number the last fifteen digits stay together
  // and the groups before them are marked: twenty digits part into 12, 345 and the fifteen.
  // Sixteen digits with a letter right behind them are not parted.
  ExpectSpoken({}, {{"105", "105,"},
                    {"007", "Ноль  Ноль 7,"},
                    {"0.05", "ноль 0. 05,"},
                    {"1234 5678 9123 4567 8912", "1234, 5678, 9123, 4567, 8912,"},
                    {"12345678901234567890", "12,Би;345,Эй;678901234567890,"},
                    {"1234567890123456.", "1,Эй;234567890123456."},
                    {"1234567890123456раз", "1234567890123456,РАЗ"}});
  ExpectSpoken(kAllSymbols, {{"0.05", "Ноль . ,Тэчк,  Ноль 5,"}});
}

TEST(TranscriptionTest, AMinusIsHeardButAHyphenIsNot) {
  // GermanLatin has its own name for "-", yet a minus in a text must still be "Ми+нус". Only a
  // part of the result is compared, since the words for the other punctuation depend on the
  // settings.
  for (const SpeechSettings& settings : {SpeechSettings{}, kGerman, kAllSymbols}) {
    EXPECT_THAT(Spoken("Температура -5, завтра +3", settings), HasSubstr("Ми+нус 5,"));
    EXPECT_THAT(Spoken("Баланс: -150 руб.", settings), HasSubstr("Ми+нус 150,"));
    EXPECT_THAT(Spoken("(-2)", settings), HasSubstr("Ми+нус 2,"));
  }
  ExpectSpoken({}, {{"кто-то 1-2 а-5", "КТОТО 1,2, -А 5,"}});
}

TEST(TranscriptionTest, AMinusIsHeardOnlyWhereANumberBegins) {
  for (const SpeechSettings& settings : {SpeechSettings{}, kGerman, kUkrainian}) {
    for (const auto& [text, minus_signs] : base::testing::kMinusSignCases) {
      // Counting catches a minus that is said too often as well as one that is missing.
      EXPECT_EQ(base::testing::Occurrences(Spoken(text, settings), "Ми+нус"), minus_signs) << text;
    }
  }
}

TEST(TranscriptionTest, RunsOfEqualCharactersAreCounted) {
  // Four equal symbols are named one by one, five are counted; digits and letters are not counted
  // at any length. In the rows with two runs of stars only the first is announced.
  ExpectSpoken({}, {{"****", ",Звё,  ,Звё,  ,Звё,  ,Звё,"},
                    {"*****", ", Не+сколько  символов Звё,"},
                    {"***** раз ******", ", Не+сколько  символов Звё,  РАЗ"},
                    {"11111 ааааа", "11111, ААААА"},
                    {"раз 1#####", "РАЗ 1,, Не+сколько  символов ну+мэр,"},
                    {"глава 12..........345", "ГЛАВА 12, 345,"},
                    // A run passed over in silence still parts the words around it.
                    {"Фамилия__________Подпись", "ФАМИЛИЯ ПОДПИСЬ"},
                    {"Итого.....Всего", "ИТОГО ВСЕГО"},
                    {"Имя\t\t\t\t\tГод", "ИМЯ ГОД"},
                    {"раз*****два*****три", "РАЗ, Не+сколько  символов Звё, ДВА ТРИ"}});
  // Both sides of the limits are pinned: up to 21 is "several", 22 to 81 "many", from 82 "very
  // many". Behind 120 characters of text the amount is dropped and only the symbol is named;
  // behind 180 the run is not named.
  EXPECT_THAT(Spoken(std::string(21, '*')), StartsWith(", Не+сколько"));
  EXPECT_THAT(Spoken(std::string(22, '*')), StartsWith(", Многа"));
  EXPECT_THAT(Spoken(std::string(81, '*')), StartsWith(", Многа"));
  EXPECT_THAT(Spoken(std::string(82, '*')), StartsWith("Очень многа"));
  EXPECT_THAT(Spoken(Repeated("дом ", 30) + "*****"), HasSubstr("ДОМ  символов Звё"));
  EXPECT_THAT(Spoken(Repeated("дом ", 45) + "*****"), Not(HasSubstr("Звё")));
}

TEST(TranscriptionTest, ALongTextGoesInPiecesAndIsCutAt253) {
  // 34 words and then 8 come through, 42 words or 252 characters; the other 58 words lie behind
  // the cut.
  EXPECT_EQ(Spoken(Repeated("слово ", 100)),
            Repeated("СЛОВО ", 33) + "СЛОВО|" + Repeated("СЛОВО ", 7) + "СЛОВО");
  EXPECT_EQ(Spoken(std::string(1000, '*')), "Очень многа  символов Звё,");
}

TEST(TranscriptionTest, ALineOfNumbersAndSymbolsLosesNothing) {
  const std::string line = Repeated("123456789+", 24) + "777";
  // The line itself has 243 characters and escapes the cut, but the words for the symbols make it
  // grow, so it must go out in several pieces.
  EXPECT_THAT(Transcribe(line, {}), Each(SizeIs(Le(254))));
  const std::string spoken = Spoken(line);
  // A piece may end at any blank, so the bars are turned back into blanks before the repeated
  // groups are taken out. A group with a digit missing would not match and would stay in the
  // result.
  EXPECT_EQ(base::ReplaceAll(base::ReplaceAll(spoken, "|", " "), "123456789, Плюс ", ""), "777,");
  EXPECT_EQ(std::ranges::count(Spoken(std::string(250, '7')), '7'), 250);
}

}  // namespace
}  // namespace speech
