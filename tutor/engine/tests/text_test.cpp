// The logic that needs no machine: markup, numbers, the normaliser, keys and dictation files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/tests/minus_sign_cases.h"
#include "base/text.h"
#include "platform/api/layouts.h"
#include "tutor/engine/pupils/announcements.h"
#include "tutor/engine/speech/normaliser.h"
#include "tutor/engine/text/markup.h"
#include "tutor/engine/text/numbers.h"
#include "tutor/engine/trainer/dictation_file.h"
#include "tutor/engine/trainer/key_description.h"
#include "tutor/engine/trainer/key_spec.h"

namespace tutor {
namespace {

using base::FromUtf8;
using base::ToUtf8;
using platform::CharacterKey;
using ::testing::ElementsAre;
using enum Profile;

TEST(MarkupTest, OneTextServesEveryPupil) {
  constexpr Address kFormal{.male = false}, kBoy{.informal = true}, kGirl{true, false};
  // In brackets the stem comes before "/", the ending for formal address before ".", then those
  // for a boy and a girl. A single informal ending serves both, a "/" with no "." leaves the bare
  // stem in informal address, and "~" takes the ending by sex even in formal address. An unknown
  // name in braces only loses its braces, and unpaired brackets stay.
  const struct {
    const char* text;
    Address address;
    Profile profile;
    const char* expanded;
  } cases[] = {
      {"{и} [нажал/и.,а], [нажми/те]", kFormal, kRussian, "Вы нажали, нажмите"},
      {"{и} [нажал/и.,а], [нажми/те]", kBoy, kRussian, "Ты нажал, нажми"},
      {"с {т} [вв/ели.ёл,ела] [може/те.шь]", kGirl, kRussian, "с Тобой ввела можешь"},
      {"[учени/~.ка,цы] [слово]", kFormal, kRussian, "ученицы слово"},
      {"{чьм} {чьём} {д} {чей}", kBoy, kUkrainian, "Твоєму Твоём Тобі Твій"},
      {"{чуб} {} {ю}", kFormal, kRussian, "чуб  ю"},
      {"} {и} ] [да/те] { [", kFormal, kRussian, "} Вы ] дате { ["},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToUtf8(ExpandAddressMarkup(FromUtf8(c.text), c.address, c.profile)), c.expanded);
  }
}

TEST(MarkupTest, BarsBreakLinesUnlessTheyNameTheKey) {
  // Two bars together make an empty line, and so does a bar at the end; the bar in "<|>" is a key.
  EXPECT_THAT(SplitTextLines("A|<|>||B|", kRussian), ElementsAre("A", "<|>", "", "B", ""));
  EXPECT_EQ(SplitTextLines(std::string(90, 'x'), kRussian)[0].size(), 75u);
  EXPECT_EQ(SplitTextLines(std::string(90, 'x'), kSelfStudy)[0].size(), 69u);
}

TEST(NumbersTest, ParsingComplainsAndGoesOn) {
  // Values wrap at 16 bits, 65537 to 1. A lone minus is 0 without complaint, and "1-2x" is blamed
  // on its letter, not on its minus.
  const std::tuple<const char*, int, const char*> cases[] = {
      {" 42 ", 42, ""},
      {"-42", -42, ""},
      {"-", 0, ""},
      {"65537", 1, ""},
      {"", kNotANumber, "Это не число!"},
      {"1-2x", kNotANumber, "Это не число!"},
      {"1-2", kNotANumber, "минус в середине числа 1-2"},
  };
  for (const auto& [text, value, complaint] : cases) {
    EXPECT_EQ(ParseNumber(text).value, value) << text;
    EXPECT_EQ(ToUtf8(ParseNumber(text).complaint), complaint);
  }
}

TEST(NumbersTest, AreWordedForTheEarAndTheEye) {
  const auto ukrainian = [](const char* digits) {
    return UkrainianNumberWords(digits, Gender::kMasculine);
  };
  // Leading zeros are said one by one, thousands take the feminine "одна" and "дві" though the
  // masculine is asked for, and seven digits come back as they were. Short durations keep lower
  // units at zero, while words drop them: 3600 gives "1 г. 0 хв. 0 с.", but 3611 gives "1 час 11
  // секунд".
  const std::pair<std::string, const char*> cases[] = {
      {ukrainian("20"), " двадцять "},
      {ukrainian("105"), " сто пъять "},
      {ukrainian("007"), " нуль  нуль  сім"},
      {ukrainian("2000"), " дві тысячі"},
      {ukrainian("21012"), " двадцять одна тысяча дванадцять "},
      {ukrainian("1234567"), "1234567"},
      {OrdinalWordText(12), "двенадцатый"},
      {OrdinalWordText(40), "сороковой"},
      {OrdinalWordText(145), "стосорокпятый"},
      {DurationShort(59, kRussian), "59 с."},
      {DurationShort(3600, kUkrainian), "1 г. 0 хв. 0 с."},
      {DurationShort(3725, kSelfStudy), "1 час 2 мин 5 сек"},
      {DurationInWords(2 * 3600 + 21 * 60 + 22, kRussian), "2 часа 20 одна минута 20две секунды"},
      {DurationInWords(3600 + 11, kRussian), "1 час 11 секунд"},
      {DurationInWords(122, kUkrainian), " дві  хвилини  дві  секунди"},
      {DictationAnnouncement({65, 1}, kRussian).shown,
       " |Продолжительность диктанта:| |1 м. 5 с..| |Была допущена 1 ошибка."},
      {DictationAnnouncement({5, 12}, kRussian).spoken,
       " |Продолжительность диктанта:| |5 секунд. Было допущено  12 ошибок."},
      {KeyDictationAnnouncement({9, 3}, "<F2>", 4, kUkrainian).shown,
       "Диктант закінчено.|Сумарний час обробки клавіш: |9 с..|"
       "Найдовше оброблялась клавіша <F2>:|4 с..|Зроблено 3 помилки."},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ToUtf8(text), expected);
}

TEST(NormaliserTest, MakesTextSpeakable) {
  // A noun follows its number, 5 "ДОЛЛАРОВ" but 3 "ПРОЦЕНТА". The "і" in "сіль" makes the rest
  // Ukrainian too, so "%" gets another word and "мире" other vowels. A plus inside a word vanishes
  // but is named between numbers. Nineteen digits are cut into 1, 234 and the last 15, while 15
  // alone stay whole.
  const std::pair<const char*, const char*> cases[] = {
      {"ПК USA", "-Пэ Ка  -Ю Эс Эй"},
      {"ЧТО в США", "ЧТО В США"},
      {"THE the", "-Ти Эйч И  ЗЭ"},
      {"зву+к 2+2=4", "ЗВУК 2, Плюс 2, ,Равно, 4,"},
      {"0.5", "ноль 0.     5,"},
      {"007 100 -1", "Ноль  Ноль 7, 100, Ми+нус1,"},
      {"5$ 3%", "5, ДОЛЛАРОВ,  3, ПРОЦЕНТА,"},
      {"phone ship city exam yes", "ФОNЭ ШIП ЦITЫ ЭГЗAM ЙЭС"},
      {"сіль 5% мире", "СиЛЬ 5,ВидсотКИВ, МЫРЭ"},
      {"п'ять жук", "ПЬЯТЬ ЖЖУК"},
      {"WinPC", "ВIN-Пи Си"},
      {"1234567890123456789", "1,Би;234,Эй;567890123456789,"},
      {"123456789012345", "123456789012345,"},
      {"альО, да", "АЛё,      ДА"},
  };
  for (const auto& [text, spoken] : cases) {
    EXPECT_EQ(ToUtf8(base::Trim(Normalise(FromUtf8(text)))), spoken);
  }
  EXPECT_EQ(ToUtf8(RespellUkrainian("Ціна з з їжі, сьогодні"_cp)), "тсина с с йижьи, сёгодни");
}

// The pupil types what he hears, so every "-" before a digit is named, unlike in a reader.
TEST(NormaliserTest, NamesEveryMinusBeforeADigit) {
  // Only a hyphen that touches the digit counts: "--5" has one such, "5 - 3" has none, and
  // "2001-03-15" has two.
  const struct {
    std::string_view text;
    int minus_signs;
  } cases[] = {
      {"10-3=7;", 1},       {"46-19=27;", 1},    {"-5", 1},  {"Ту-154", 1}, {"2001-03-15", 2},
      {"1941г.-1945г.", 1}, {"от -5 до -10", 2}, {"--5", 1}, {"кто-то", 0}, {"5 - 3", 0},
  };
  for (const auto& [text, minus_signs] : cases) {
    const std::string spoken = ToUtf8(Normalise(FromUtf8(text)));
    EXPECT_EQ(base::testing::Occurrences(spoken, "Ми+нус"), minus_signs) << text;
  }
}

TEST(KeySpecTest, NamesRowsAndGroups) {
  const auto characters = [](std::string_view spec, bool capitals) {
    std::string text;
    for (const Key key : ParseKeySpec(spec, capitals)) text += CharacterOf(key);
    return ToUtf8(text);
  };
  // With capitals each letter is followed by its own, as in "zZxX"; the next spec asks for none
  // and gets its two letter rows in the order it names them, ф before й.
  EXPECT_EQ(characters("/ _z<"_cp, true), " /?zZxXcCvVbBnNmM<,>.");
  EXPECT_EQ(characters("/_фй"_cp, false), "\t\r/фывапролджэйцукенгшщзхъ");
  EXPECT_EQ(characters("ф_а`"_cp, true), "|`~@#^&*\\");
  EXPECT_EQ(ParseKeySpec("01678", false).size(), 31u);
}

TEST(KeyDescriptionTest, TellsPlaceAndFinger) {
  // The place depends on the layout: a comma is Shift and 6 in the Russian one, and "N" there is
  // the sign on the 3. A small Latin "n" is still found in the Russian layout, by the Russian
  // letter on its key.
  const struct {
    Key key;
    bool russian_layout;
    Profile profile;
    const char* text;
  } cases[] = {
      {CharacterKey('a'), false, kRussian,
       "<a>/левым мизинцем/Вторая  в основном ряду |на русской букве <ф>. "},
      {CharacterKey(U'Ф'_cp), true, kRussian,
       "<Ф>/левым мизинцем/Вторая в основном ряду.| |Набирается с < SHIFT >. "},
      {CharacterKey(U'ь'_cp), true, kSelfStudy,
       "<ь>/правым указательным/Восьмая в четвёртом ряду,|под клавишей <о>. "},
      {CharacterKey('0'), true, kRussian,
       "<0>/правым безымяным/Одиннадцатая в первом ряду над клавишей <ж> ."},
      {CharacterKey(','), true, kRussian,
       "<,>/левым указательным/В первом ряду на цифре <6>. | |Набирается с < SHIFT >. "},
      {CharacterKey('.'), false, kUkrainian,
       "<.>/правим безіменим/ Десята у четвертому ряді на українській літері <ю>. "},
      {CharacterKey(']'), false, kUkrainian,
       "<]>/правим мізинцем/Тринадцята  у другому ряді,|  |на українській літері <ї>. | "
       "|Є лише в англійському режимі."},
      {CharacterKey('N'), true, kSelfStudy,
       "<N>/левым безымяным/В первом ряду на цифре <3>. | |Набирается с < SHIFT >. "},
      {CharacterKey('n'), true, kSelfStudy,
       "<n>/правым указательным/Седьмая в четвёртом ряду на русской букве <т>. "},
      {Key::kHome, true, kSelfStudy,
       "<HOME>/правым средним/Вторая в верхнем ряду блока, который расположен"
       "|над четырьмя стрелками."},
      {Key::kF10, true, kRussian, "<F10>//Находится в самом верхнем (функциональном) ряду."},
  };
  for (const auto& c : cases) {
    const KeyDescription key = DescribeKey(c.key, c.russian_layout, c.profile);
    // The three texts are joined by slashes, so F10, which has no finger, shows two of them
    // together.
    EXPECT_EQ(ToUtf8(key.Label + '/' + key.FingerText + '/' + key.LocationText), c.text);
  }
}

// Whatever a key of the machine types, the hint names that key's finger, and Shift when it is
// needed.
TEST(KeyDescriptionTest, IsTrueToTheLayouts) {
  using platform::Layout;
  for (const Layout layout : {Layout::kEnglish, Layout::kRussian, Layout::kUkrainian}) {
    for (int code = '!'; code <= 0xFF; ++code) {
      const auto stroke = StrokeOf(static_cast<char>(code), layout);
      // A character the layout cannot type has no stroke. "N" outside the English layout is
      // described as the sign on the 3 key, so its finger is not that of the letter.
      if (!stroke || (code == 'N' && layout != Layout::kEnglish)) continue;
      const auto describe = [](Key key, Layout in) {
        return DescribeKey(key, in != Layout::kEnglish, kRussian);
      };
      const KeyDescription key = describe(CharacterKey(static_cast<char>(code)), layout);
      // The unshifted English key in the same place serves as the measure: whatever the layout
      // makes of a key, the finger must be the same.
      const Key plain = TranslateKey(stroke->place, {}, Layout::kEnglish)->Meaning();
      SCOPED_TRACE(ToUtf8(key.Label));
      EXPECT_EQ(key.FingerText, describe(plain, Layout::kEnglish).FingerText);
      EXPECT_EQ(base::Contains(key.LocationText, "SHIFT"), stroke->shifted);
      EXPECT_TRUE(base::Contains(key.LocationText, "ряд"_cp));
    }
  }
}

TEST(DictationFileTest, HeadersMatchByTheirBeginning) {
  constexpr std::string_view kFile =
      "ДИКТАНТ 10\n 1 \n раз \n\n_ a\nодин\nдва\n_\nРИТМ=1\n_\nоткрыт\n**\nДИКТАНТ 2\n\nтри\nДИКТАНТ 3"_cp;
  using Step = DictationStep;
  // "ДИКТАНТ 10" is found for 1, since the number need only begin the same. Its next line, 1,
  // makes Space end a word; the blank one under dictation 2 gives Enter.
  EXPECT_EQ(FindDictation(kFile, 1, kRussian)->word_end, Key::kSpace);
  // The lines between two "_" are joined into one text with bars. The second explanation never
  // closes before "**", so it opens but has no text.
  EXPECT_THAT(FindDictation(kFile, 1, kRussian)->steps,
              ElementsAre(Step{Step::kItem, "раз"_cp}, Step{Step::kExplanationOpens},
                          Step{Step::kExplanation, " |один| |два| "_cp},
                          Step{Step::kItem, "РИТМ=1"_cp}, Step{Step::kExplanationOpens}));
  EXPECT_EQ(FindDictation(kFile, 2, kRussian)->word_end, Key::kEnter);
  // The header is there but no lines come after it, which counts as no dictation.
  EXPECT_FALSE(FindDictation(kFile, 3, kRussian));
  EXPECT_FALSE(FindDictation(kFile, 4, kRussian));
}

}  // namespace
}  // namespace tutor
