#include "speech/tests/engine_fixture.h"

#include "base/tests/minus_sign_cases.h"

namespace speech {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class EngineTest : public EngineFixture {
 protected:
  // Reads lines one after the other, as continuous reading does.
  std::vector<std::string> Read(const std::vector<std::string>& lines, SpeechSettings settings = {},
                                const platform::testing::Steps& steps = {}) {
    settings.WordPauseChars = DefaultPauseChars;
    const auto read = [&](Engine& engine) {
      engine.Settings() = settings;
      if (!steps.empty()) keyboard.WaitForKey();
      piece.clear();
      for (const std::string& line : lines) {
        engine.ReadWords(base::FromUtf8(line), position = 1, piece);
      }
    };
    return Hear(read, steps);
  }

  int position = 1;
  std::string piece;
};

TEST_F(EngineTest, AKeyDropsTheRestOfATextAndStaysWaiting) {
  const auto say = [&](Engine& engine) {
    keyboard.WaitForKey();
    engine.SayText(std::string(240, 'W'));
    EXPECT_TRUE(keyboard.KeyWaiting());
  };
  EXPECT_THAT(Hear(say, {"interrupt 1 Esc", "key Enter"}), ElementsAre(StartsWith("-Да+блйу"), ""));
}

TEST_F(EngineTest, MessagesAreAlwaysRussian) {
  const auto say = [](Engine& engine) {
    engine.Settings().UkrainianRules = true;
    engine.SayMessage("цепи"_cp);
    engine.SayText("цепи"_cp);
  };
  EXPECT_THAT(Hear(say), ElementsAre("ЦЕПИ", "ТСЭПЫ"));
}

TEST_F(EngineTest, ACapitalGetsAToneBeforeItsName) {
  Hear([](Engine& engine) {
    for (const char c : "Бб"_cp) engine.SayCharName(c);
    engine.Settings().SpeechOn = false;
    engine.SayCharName('A');
    engine.SayText("");
  });
  EXPECT_THAT(Transcript(), ElementsAre("tone 240 30", "say Бэ,", "say Бэ,"));
}

TEST_F(EngineTest, LatinIsReadByWordsAndCyrillicByPhrases) {
  EXPECT_THAT(Read({"bad man; это наш дом, кто-то там"}),
              ElementsAre("BAD", "MAN;", "эТО НАШ ДОМ,"));
  EXPECT_EQ(piece, " кто-то там "_cp);
  EXPECT_EQ(position, 34);
  EXPECT_THAT(Read({"bad man; fin"}, {.PhraseReading = true}), ElementsAre("BAD MAN;"));
  EXPECT_THAT(Read({"икс:=1, так"}), ElementsAre("ИКС ,Присво+ить, 1,,"));
}

TEST_F(EngineTest, TheEndOfALineWaitsForTheNext) {
  const std::string end(kEndOfText);
  EXPECT_THAT(Read({"наш пере-  ", "нос", "слова" + end}),
              ElementsAre(StartsWith("НАШ ПЕРЕНОС СЛОВА")));
  EXPECT_THAT(Read({std::string(79, 'a')}), IsEmpty());
  EXPECT_THAT(Read({std::string(80, 'a')}), ElementsAre(std::string(80, 'A')));
  EXPECT_THAT(Read({std::string(156, '.') + "домик" + end}), ElementsAre("", StartsWith("ДОМИ\\")));
}

TEST_F(EngineTest, ADashAfterThePieceEndStaysWithThePiece) {
  const std::vector<std::string> heard =
      Read({"годы 1941г.-1945г. и 1)-2), итог: -5, а x=-1" + std::string(kEndOfText)});
  std::string all;
  for (const std::string& piece : heard) all += piece + '|';
  EXPECT_EQ(base::testing::Occurrences(all, "Ми+нус"), 2) << all;
  EXPECT_THAT(all, HasSubstr("1941,-Гэ . 1945,"));
}

TEST_F(EngineTest, ReadingStopsBehindThePieceThatAKeyCut) {
  EXPECT_THAT(Read({"bad man fin "}, {}, {"interrupt 1 Esc", "key Enter"}), ElementsAre("BAD"));
  EXPECT_EQ(position, 5);
}

TEST_F(EngineTest, TheCapitalSignalSoundsOnceForEachGroupOfCapitals) {
  Read({"Это наш ВУЗ, да"}, {.CapitalSignal = true});
  EXPECT_THAT(Transcript(), ElementsAre("tone 240 30", StartsWith("say  ЭТО НАШ"), "tone 240 30",
                                        StartsWith("say  ВУЗ")));
}

TEST_F(EngineTest, TonesSoundOnKnownDevicesOnly) {
  Hear([](Engine& engine) {
    for (int device = 0; device <= 5; ++device) {
      engine.Settings().SpeechDevice = device;
      engine.PlayTone({.hertz = 500 + device, .duration = 10ms});
    }
  });
  EXPECT_THAT(Tones(), ElementsAre("500 10", "501 10", "502 10", "504 10"));

  const platform::Instant start = View().clock.Now();
  Hear([](Engine& engine) { engine.PlayTone({.hertz = 500, .duration = 10ms}, 3, 100ms); });
  EXPECT_EQ(Tones().size(), 3u);
  EXPECT_EQ(View().clock.Now() - start, 330ms);
}

TEST_F(EngineTest, OnlyTheViewerDropsKeysAfterATone) {
  for (const Profile& profile : {kViewerProfile, Profile{}}) {
    const auto beep = [&](Engine& engine) {
      keyboard.WaitForInput();
      engine.PlayTone({.hertz = 500, .duration = 10ms});
      EXPECT_NE(keyboard.KeyWaiting(), profile.flush_keys_after_tone);
    };
    EXPECT_EQ(Hear(beep, {"key A"}, profile).size(), 0u);
    EXPECT_EQ(Tones().size(), 1u);
  }
}

TEST_F(EngineTest, TheDriverKeepsItsDeviceAndReportsStopKeys) {
  const auto use = [&](Engine& engine) {
    DriverClient& driver = engine.Driver();
    EXPECT_EQ(engine.Settings().SpeechDevice, kSoundBlaster);
    EXPECT_EQ(driver.DetectSpeechDriver(kCovox), kCovox);
    EXPECT_EQ(driver.DetectSpeechDriver(), kCovox);
    driver.SetSpeechDevice(9);
    EXPECT_EQ(driver.DetectSpeechDriver(), kBeeper);

    driver.SetStopKeys(true);
    keyboard.WaitForKey();
    EXPECT_EQ(driver.DriverSpeak(std::string(300, 'A')), platform::SpeechEnd::kStopKey);
    EXPECT_EQ(driver.GetStopKey().value().character, ' ');
  };
  EXPECT_THAT(Hear(use, {"interrupt 1 Space", "key Enter"}), ElementsAre(std::string(254, 'A')));
}

}  // namespace
}  // namespace speech
