#include "speech/phrases.h"

#include "speech/numbers.h"
#include "speech/tests/engine_fixture.h"

namespace speech {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class PhrasesTest : public EngineFixture {
 protected:
  PhrasesTest() : EngineFixture({.clock = "1999-08-01 21:01:00", .free_memory = 10 * 1024 + 900}) {}

  std::vector<std::string> Info(Fact fact) {
    return Hear([&](Engine& engine) {
      SystemFacts(engine, View().clock, View().files, View().process).SayInfo(fact);
    });
  }
};

TEST_F(PhrasesTest, Sizes) {
  const std::pair<std::int64_t, std::string> kCases[] = {
      {-1, "MINUС1, БАЙТ."},
      {1023, "1023, БАЙТА."},
      {1024, "1, КИЛОБАЙТ."},
      {1536, "1. 50, КИЛОБАЙТА."},
      {1'012'000, "1, МЕГОБАЙТ."},
      {2'048'000, "2. 02, МЕГОБАЙТА."},
      {5'060'000'000'000, "5000, ГИГАБАЙТОВ."},
  };
  for (const auto& c : kCases) {
    EXPECT_THAT(Hear([&](Engine& engine) { SaySize(engine, c.first); }), ElementsAre(c.second));
  }
}

TEST_F(PhrasesTest, DateAndTime) {
  EXPECT_THAT(Info(Fact::kDate),
              ElementsAre("СЕВО+ДНЯ", "ВОСКРЕСЕ+НЬЕ", "ПЕ+РВОЕ-А +ВГУСТА", "90, ДЕВЯТОВО ГО+ДА."));
  EXPECT_THAT(Info(Fact::kTime), ElementsAre("СЕЙЧА+С", "21, ЧАС", "ОDNА+ МИНУТА."));
}

TEST_F(PhrasesTest, DiskAndMemory) {
  disk.SetFreeSpace(3'036'000'000);
  EXPECT_THAT(Info(Fact::kFreeSpace), ElementsAre("НА ДИ+СКЕ СВОБО+ДНО", "3, ГИГАБАЙТА."));
  EXPECT_THAT(Info(Fact::kFreeMemory), ElementsAre(StartsWith("СТАНДА+РТ"), "224, КИЛОБАЙТА."));
  EXPECT_THAT(Info(Fact::kDirectory), ElementsAre("ТЕКУ+ЩИЙ КАТАЛО+Г: -Ди :"));
}

TEST_F(PhrasesTest, WhatHasNoNameIsEchoedByItsCode) {
  const auto echo = [](Engine& engine) {
    for (const char c : "─я\1"_cp) EchoChar(engine, c);
    EchoChar(engine, platform::Key::kUp);
  };
  EXPECT_THAT(Hear(echo), ElementsAre("СИ+МВОЛ", "196,", "йя", "СИ+МВОЛ", "1,", "Вве+рх"));
}

TEST_F(PhrasesTest, SymbolsAreNamedForOneCallOnly) {
  const auto say = [](Engine& engine) {
    engine.Settings().WordPauseChars = DefaultPauseChars;
    SayAllSymbols(engine, "(");
    SayPhrase(engine, "(");
    ReadByWordsAllSymbols(engine, "(");
    ReadByWords(engine, "(");
  };
  EXPECT_THAT(Hear(say), ElementsAre(",Леско,", "", ",Леско,", "\\x00"));
}

TEST_F(PhrasesTest, BareNumbersAndSilentGenitives) {
  const auto say = [](Engine& engine) {
    SayNumber(engine, 0);
    SayNumber(engine, -12.5);
    SayNumber(engine, 100);
    EXPECT_EQ(SayCountGenitive(engine, 1, R"(м молчи \дом\а\ов)"_cp), "одново+ дома "_cp);
    SayCountGenitive(engine, 1, R"(м \дом\а\ов)"_cp);
  };
  EXPECT_THAT(Hear(say), ElementsAre("НОЛЬ", "МИ+НУС 12. 5,", "100,", "ОДНОВО+ ДОМА"));
}

TEST_F(PhrasesTest, ANumberCanBePrintedAsWell) {
  const auto say = [&](Engine& engine) {
    SayOrdinal(engine, 7, R"(\ая\глава\пи на)"_cp, &View().screen);
    SayCardinal(engine, 2, R"(м мо пи\том\\а\ов)"_cp, CountCase::kNominative, &View().screen);
  };
  EXPECT_THAT(Hear(say), ElementsAre(StartsWith("СЕДЬМАЯ")));
  EXPECT_EQ(Row(1), "7-ая глава");
  EXPECT_EQ(Row(2), " 2.000 тома");
}

}  // namespace
}  // namespace speech
