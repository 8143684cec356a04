#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/code_page.h"
#include "speech/numbers/cardinals.h"
#include "speech/numbers/genitives.h"
#include "speech/numbers/ordinals.h"

namespace speech {
namespace {

struct Case {
  double value;
  std::string_view form;
  std::string_view words;
};

// "|" parts the phrases.
void ExpectCounts(CountCase count_case, std::initializer_list<Case> cases) {
  for (const auto& [value, form, words] : cases) {
    std::string all;
    for (const std::string& phrase : CardinalPhrases(value, base::FromUtf8(form), count_case)) {
      all += (all.empty() ? "" : "|") + base::ToUtf8(phrase);
    }
    EXPECT_EQ(all, words) << value << ' ' << form;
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
  const Case kCases[] = {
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
      {2000, R"(\ого)", "двух ты+сячново"},
      {1'025'000, "", "1000000 двадца+ти пя+ти ты+сячный"},
      {241'000'000, "", "двух сот сорока+ одна милио+нный"},
      {-5, "", " минус пя+тый"},
      {-2147483648.0, "", " минус 2147483640 восьмой"},
      {5, R"(\\\молчи)", ""},
  };
  for (const auto& [value, form, words] : kCases) {
    const auto phrase = OrdinalPhrase(static_cast<std::int32_t>(value), base::FromUtf8(form));
    EXPECT_EQ(base::ToUtf8(phrase.value_or("")), words) << value << ' ' << form;
  }
}

TEST(NumberWordsTest, Genitives) {
  constexpr std::string_view kFiles = R"(м молчи \фа+йл\а\ов)";
  const Case kCases[] = {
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
  };
  for (const auto& [value, form, words] : kCases) {
    EXPECT_EQ(base::ToUtf8(GenitiveWords(value, base::FromUtf8(form))), words) << value;
  }
}

}  // namespace
}  // namespace speech
