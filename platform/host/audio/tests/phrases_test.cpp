/*
 * Checks the whole way from driver text to espeak-ng's input, and the number words on their own.
 * ExpectInputs converts each UTF-8 case to the code page, runs PhrasesOf on it and joins the
 * phrases into one string to compare. No dictionary is passed, so unmarked words stay text unless
 * a rule of PhrasesOf itself turns them into phonemes.
 */
#include "platform/host/audio/phrases.h"

#include <gtest/gtest.h>

#include "base/code_page.h"
#include "base/text.h"
#include "platform/host/audio/cardinals.h"

namespace platform {
namespace {

struct Case {
  std::string_view given, expected;
};

// A comma's pause shows as "|", a sentence's as "||".
void ExpectInputs(std::initializer_list<Case> cases) {
  for (const auto& [given, expected] : cases) {
    std::string shown;
    for (const auto& [input, pause] : PhrasesOf(base::FromUtf8(given))) {
      // The closing mark is already part of the input, so "да!" before a sentence's pause shows as
      // "да!||". The last clause, if no mark ends it, gets a comma and no pause.
      shown += input + (pause == Pause::kNone ? "" : pause == Pause::kComma ? "|" : "||");
    }
    EXPECT_EQ(shown, expected) << given;
  }
}

TEST(PhrasesTest, AMarkedWordBecomesPhonemesAndAnotherStaysText) {
  ExpectInputs({
      {"ЗА+МОК и ЗАМО+К,", "[[z'AmVk]] и [[zVm'ok]],"},
      {"-Е +СЛИ,", "[[j'esl;i]],"},
      {"по+ча+то+к", "[[p'otS;'At'ok]],"},
      {"ко+нь со+ль две+рь", "[[k'on^]] [[s'ol^]] [[dv;'erI^]],"},
      {"кро+вь вью+га мя+гко", "[[kr'ofI^]] [[v;j'ugV]] [[m;'AxkV]],"},
      {"ю+г -йю + лю+к", "[[j'uk]] [[j'u]] [[l;'u\"k]],"},
      {"ло+дка про+сьба сво+й", "[[l'otkV]] [[pr'oz;bV]] [[sv'oj]],"},
      {"жи+ть це+ль шё+л", "[[Z'yt;]] [[ts'El^]] [[S'ol]],"},
      {"но+вого мно+го что+", "[[n'ovVvV]] [[mn'ogV]] [[St'o]],"},
      {"МО+ЖЖЕТЕ ЖЖИТЬ", "[[m'oZyt;i]] жить,"},
  });
}

TEST(PhrasesTest, OtherLettersSoundAsTheirRussianCounterparts) {
  ExpectInputs({
      {"ОDNА+", "[[Vdn'A]],"},
      {"DISK f", "диск ф,"},
      {"cтpока", "строка,"},  // With a Latin c and p.
      {"Їжак ґанок є і п'ять", "йижак ганок е и пъять,"},
  });
}

TEST(PhrasesTest, APrepositionIsNotSpelledAndALoneVowelIsDrawnOut) {
  ExpectInputs({
      {"К ДОМУ ЗЗ НАМЫ", "[[k]] дому [[z]] намы,"},
      {"к,", "к,"},
      {"-И ,", "[['i:]],"},
      {"-Эм Вэ Дэ ,", "эм вэ дэ,"},
  });
}

TEST(PhrasesTest, MarksArePausesAndTheRestIsSilent) {
  ExpectInputs({
      {" ДА!   ,", "да!||"},
      {" ,Зап, ,,раз; два", "зап,|раз,|два,"},
      {"2,3", "[[dv'A]],|[[tr;'i]],"},
      {"     .,", ""},
      {"╔═\x01·да═нет+╗", "да нет,"},
      {"[[da]] <break/>", "да бреак,"},
  });
}

TEST(PhrasesTest, ANumberIsHeardInOneBreathWithItsFractionAndItsNoun) {
  // A comma after a digit is dropped only if a letter comes next, blanks and hyphens aside. In
  // "100,,  ДВЕ" another comma comes next, so the pause stays. A point is read out only with at
  // most one blank before the next digit, hence the two sentences of "2.  3".
  ExpectInputs({
      {"ноль 0. 3,,", "[[n'ol^]] [[t'otS;kV]] [[tr;'i]],|"},
      {"2.3", "[[dv'A]] [[t'otS;kV]] [[tr;'i]],"},
      {"2.  3", "[[dv'A]].||[[tr;'i]],"},  // Two sentences.
      {"100, ДВЕ", "[[st'o]] две,"},
      {"100,,  ДВЕ", "[[st'o]],|две,"},  // The text's own comma.
      {"2, ЧАСА ДО ЧАСА", "[[dv'A]] [[tS;Vs'A]] до часа,"},
  });
}

TEST(PhrasesTest, TheProgramsOwnWordsAreToldApart) {
  ExpectInputs({
      {"ШЕСТОЕМА+Я", "шестое [[m'AjV]],"},
      {"ВТОРОЕ-А +ВГУСТА", "второе [['AvgustV]],"},
      {"Заб Зап", "[[z'Ab]] зап,"},
  });
}

TEST(PhrasesTest, ALongTextIsCutBetweenWords) {
  std::string text, inputs;
  for (int i = 0; i < 50; ++i) text += "щи+ "_cp;
  // Each word becomes 8 bytes, 9 with its blank. After 27 words the input has 242, and 8 more
  // would reach the limit of 250, so the phrase closes there at 243 with its comma.
  for (const Phrase& phrase : PhrasesOf(text)) {
    EXPECT_LE(phrase.input.size(), 255);
    inputs += phrase.input;
  }
  // Every word leaves one character behind, the blank or the comma after it: 26 + 1 from the first
  // phrase and 22 + 1 from the second.
  EXPECT_EQ(base::ReplaceAll(inputs, "[[S;'i]]", "").size(), 50);
}

TEST(CardinalsTest, NumbersAgreeWithTheirScales) {
  const Case cases[] = {
      {"0", "ноль"},
      {"007", "ноль ноль семь"},
      {"110", "сто десять"},
      {"21012", "двадцать одна тысяча двенадцать"},
      {"112942", "сто двенадцать тысяч девятьсот сорок два"},
      {"1000000", "один миллион"},
      {"5002002000", "пять миллиардов два миллиона две тысячи"},
      {"1000000000000002",
       "один ноль ноль ноль ноль ноль ноль ноль ноль ноль ноль ноль ноль ноль ноль два"},
  };
  for (const auto& [digits, expected] : cases) {
    std::string words;
    for (const std::string& word : CardinalWords(digits)) words += word + ' ';
    // Stress marks are removed, so only the choice and order of the words are compared here.
    EXPECT_EQ(base::ToUtf8(base::Trim(base::ReplaceAll(words, "+", ""))), expected);
  }
}

}  // namespace
}  // namespace platform
