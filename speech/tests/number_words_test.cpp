#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/code_page.h"
#include "speech/numbers/cardinals.h"
#include "speech/numbers/oblique_cases.h"
#include "speech/numbers/ordinals.h"

namespace speech {
namespace {

struct Example {
  double value;
  std::string_view form;
  std::string_view words;
};

// "|" parts the phrases.
std::string Spoken(const Wording& wording) {
  std::string all;
  for (const std::string& phrase : wording.phrases) all += (all.empty() ? "" : "|") + phrase;
  return base::ToUtf8(all);
}

void ExpectCounts(CountCase count_case, std::initializer_list<Example> cases) {
  for (const auto& [value, form, words] : cases) {
    EXPECT_EQ(Spoken(CardinalWording(value, base::FromUtf8(form), count_case)), words)
        << value << ' ' << form;
  }
}

void ExpectInCase(const CaseTable& endings, std::initializer_list<Example> cases) {
  for (const auto& [value, form, words] : cases) {
    EXPECT_EQ(base::ToUtf8(CaseWording(value, base::FromUtf8(form), endings).NumberWords), words);
  }
}

TEST(NumberWordsTest, TheNounAndTheLastDigitAgree) {
  constexpr std::string_view kHours = R"(м \час\\а\ов)";
  constexpr std::string_view kMinutes = R"(ж \минут\а\ы\\.)";
  ExpectCounts(CountCase::kNominative, {{0, kHours, "  ноль  часов "},
                                        {21, kHours, " 21 час "},
                                        {22, kHours, " 22 часа "},
                                        {112, kHours, " 112 часов "},
                                        {2.5, kHours, " 2.5 часа "},
                                        {-1, kHours, " minus1 час "},
                                        {1, kMinutes, "   odnа+  минута. "},
                                        {21, kMinutes, " 20 odnа+  минута. "},
                                        {102, kMinutes, " 100 две  минуты. "},
                                        {11, kMinutes, " 11 минут. "},
                                        {31, "с-окн-о-а-", " 30одно+  окно "},
                                        {5, R"(м /В папке \ФАЙЛ\\а\ов\!)", "в папке  5 файлов! "},
                                        {3, R"(ж слово\отме+чен\а\о\о)", " отме+чено "},
                                        {3, R"(м число\час\\а\ов)", " 3"},
                                        {3, R"(м молчи\час\\а\ов)", ""}});
}

TEST(NumberWordsTest, TheAccusativeReadsFractions) {
  constexpr std::string_view kMinutes = R"(ж /в\минут\у\ы\\.)";
  ExpectCounts(CountCase::kAccusative,
               {{41, kMinutes, "в 40 odnу+  минуту. "},
                {2.5, kMinutes, "в   две  це+лых  | 5 деся+тых | минуты. "},
                {-0.01, kMinutes, "в minus ноль  це+лых  |   odnу+  со+тую | минуты. "}});
}

TEST(NumberWordsTest, Ordinals) {
  const Example kCases[] = {
      {0, "", " нулевой"},
      {1, R"(\ое\Января+)", "пе+рвоеЯнваря+"},
      {2, R"(в\ом)", "во втором"},
      {22, R"(в \ый)", "в 20 второй"},
      {12, R"(\ый)", "двена+дцатый"},
      {8, R"(\ЫЙ)", "восьмОЙ"},
      {40, R"(\ый)", "сороко+вой"},
      {140, R"(\ая)", "100 сороко+вая"},
      {3, R"(\ая\ оши+бка! )", "тре+тья оши+бка! "},
      {3, R"(\ый)", "тре+тий"},
      {23, R"(\о е)", "20 тре+тье"},
      {2003, R"(\ого\ го+да.)", "2000 тре+тьево го+да."},
      {13, R"(\ого)", "трина+дцатово"},
      {13, R"(\ая)", "трина+дцатая"},
      {110, "", "100 деся+тый"},
      {100, "", "со+тый"},
      {1300, "", "1000 трёхсо+тый"},
      // Thousands and more make one word, with one stress.
      {1000, R"(\ая\ строка+)", "ты+сячная строка+"},
      {2000, R"(\ого)", "двухты+сячново"},
      {21'000, R"(\ая)", "двадцатиодноты+сячная"},
      {90'000, "", "девяностоты+сячный"},
      {111'000, "", "стоодиннадцатиты+сячный"},
      {1'025'000, "", "1000000 двадцатипятиты+сячный"},
      {241'000'000, "", "двухсотсорокаодномилио+нный"},
      {1'000'000, "", "милио+нный"},
      // Five is stressed once in all its compounds.
      {15, R"(\ое\ ма+я)", "пятна+дцатое ма+я"},
      {2015, R"(\ого\ го+да.)", "2000 пятна+дцатово го+да."},
      {50, R"(\ая)", "пятидеся+тая"},
      {500, "", "пятисо+тый"},
      {5000, "", "пятиты+сячный"},
      {-5, "", " минус пя+тый"},
      {-2147483648.0, "", " минус 2147483640 восьмой"},
      {5, R"(\\\молчи)", ""},
  };
  for (const auto& [value, form, words] : kCases) {
    const Wording wording = OrdinalWording(static_cast<std::int32_t>(value), base::FromUtf8(form));
    EXPECT_EQ(Spoken(wording), words) << value << ' ' << form;
  }
}

TEST(NumberWordsTest, Genitives) {
  constexpr std::string_view kFiles = R"(м молчи \фа+йл\а\ов)";
  ExpectInCase(GenitiveEndings,
               {
                   {0, kFiles, "нуля+  фа+йлов "},
                   {1, kFiles, "одново+ фа+йла "},
                   {5, kFiles, "пяти+  фа+йлов "},
                   {11, kFiles, "оди+ннацати  фа+йлов "},
                   {400, kFiles, "четырёхсо+т  фа+йлов "},
                   {1095, kFiles, "одно+й ты+сячи девяно+ста пяти+  фа+йлов "},
                   {11000, kFiles, "оди+ннацати ты+сяч  фа+йлов "},
                   {2'000'010, kFiles, "дву+х миллио+нов десяти+  фа+йлов "},
                   {-21, R"(Ж /до\строк\и\\\\!)", "до ми+нус двадцати+ одно+й  строки! "},
                   {1.25, kFiles, "одно+й  целой  двадцати+ пяти+  со+тых   фа+йла "},
               });
}

TEST(NumberWordsTest, TheOtherCasesHaveFormsForRoundNumbersAndFractions) {
  constexpr std::string_view kTo = R"(м \дом\у\ам\ов\а)";
  ExpectInCase(DativeEndings, {{0, kTo, "нулю+  домов "},
                               {100, kTo, "ста+  домам "},
                               {300, kTo, "трёмста+м  домов "},
                               {2021, kTo, "дву+м ты+сячам двадцати+ одному+ дому "},
                               {0.2, kTo, "нулю+  целых  дву+м  деся+тым   дома "}});
  constexpr std::string_view kWith = R"(м /с \дом\ом\ами\ов\а)";
  ExpectInCase(InstrumentalEndings,
               {{10, kWith, "с десятью+  домами "},
                {5'000'403, kWith, "с пятью+ миллио+нами четырьмяста+ми тремя+  домами "}});
  constexpr std::string_view kAbout = R"(м /о\дом\е\ах\ов\а)";
  ExpectInCase(PrepositionalEndings,
               {{1, kAbout, "об одно+м доме "}, {202, kAbout, "о двухста+х дву+х  домах "}});
}

TEST(NumberWordsTest, OptionsChooseWhatIsPrintedAndWhatIsGivenBack) {
  const auto count = [](double value, std::string_view form) {
    return CardinalWording(value, form, CountCase::kAccusative);
  };
  const struct {
    Wording wording;
    std::string spoken, printed, given;
  } kCases[] = {
      {count(-5, R"(м ПИ НА/за\час\\а\ов\!)"_cp), "за minus5 часов! ", "за -5.000 часов!\r\n",
       "за minus5 часов! "},
      // Option words count in the head only.
      {count(2, R"(м ||/на\пи\к\ка\ков)"_cp), "на 2 пика ", "", "пика"},
      {count(2.5, R"(м слово на\час\\а\ов)"_cp), " часа ", "\r\n", " часа "},
      {OrdinalWording(3, R"(\ого\года\мо пи)"_cp), "", "3-го года", "тре+тьево"},
      {OrdinalWording(2, R"(В\ОМ\ряду\ПИ НА ОК)"_cp), "ВО вторОМряду", "ВО 2-ОМ ряду\r\n", "ОМ"},
      {CaseWording(5, R"(м пи те/до \дом\а\ов)"_cp, GenitiveEndings), "до пяти+  домов ",
       "до  5.000 домов", "домов"},
      {CaseWording(5, R"(м число ПИ\дом\а\ов)"_cp, GenitiveEndings), "пяти+ ", "", "пяти+ "},
  };
  for (const auto& [wording, spoken, printed, given] : kCases) {
    EXPECT_EQ(Spoken(wording), spoken);
    EXPECT_EQ(base::ToUtf8(wording.printed), printed);
    EXPECT_EQ(base::ToUtf8(wording.NumberWords), given);
  }
}

}  // namespace
}  // namespace speech
