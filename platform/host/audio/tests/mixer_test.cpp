/*
 * Stands in for the sound device: each Next() is one buffer drawn from the mixer, so a test
 * decides how much has been played. Begin() opens an utterance whose callback counts in `heard`,
 * and AddSpeech and EndSpeech then feed and close it through the handle it returned. No test
 * sleeps; durations are counted in samples drawn.
 */
#include "platform/host/audio/mixer.h"

#include <gmock/gmock.h>

#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Not;

class MixerTest : public ::testing::Test {
 protected:
  std::vector<Sample> Next(std::size_t count) {
    std::vector<Sample> samples(count);
    mixer.Fill(samples);
    return samples;
  }
  int PeriodsInTheNextSecond() {
    const std::vector<Sample> samples = Next(kSampleRate);
    int falls = 0;
    // A tone goes below zero once a period. The silence after it adds nothing, so a tone that
    // stops early counts only for as long as it sounded.
    for (std::size_t i = 1; i < samples.size(); ++i) falls += samples[i - 1] >= 0 && samples[i] < 0;
    return falls;
  }
  Mixer::Utterance Begin() {
    return mixer.BeginSpeech([this] { ++heard; });
  }

  Mixer mixer;
  int heard = 0;
  const std::vector<Sample> speech = {1, 2, 3};
};

TEST_F(MixerTest, AnUtteranceIsHeardOnceItIsBothCompleteAndPlayed) {
  const auto utterance = Begin();
  mixer.AddSpeech(utterance, speech);
  EXPECT_THAT(Next(4), ElementsAre(1, 2, 3, 0));
  mixer.AddSpeech(utterance, speech);
  mixer.EndSpeech(utterance);
  Next(2);
  EXPECT_EQ(heard, 0);
  Next(1);
  Next(1);
  EXPECT_EQ(heard, 1);
}

TEST_F(MixerTest, ItIsQuietOnlyOnceTheVoiceAndTheTimedTonesHaveBeenPlayed) {
  EXPECT_TRUE(mixer.Quiet());
  const auto utterance = Begin();
  EXPECT_FALSE(mixer.Quiet());  // The voice has yet to be made.
  mixer.AddSpeech(utterance, speech);
  mixer.EndSpeech(utterance);
  mixer.Play({.hertz = 440, .duration = 1ms});
  mixer.Hold(0, 440, 100);  // A held tone would never end.
  EXPECT_FALSE(mixer.Quiet());
  Next(SamplesIn(1ms) + Mixer::kSamplesToBePlayed);
  // The buffer that held the last sound is still being played while the next is asked for.
  for (int fill = 1; fill < Mixer::kFillsToBePlayed; ++fill) {
    EXPECT_FALSE(mixer.Quiet()) << fill;
    Next(1);
  }
  EXPECT_TRUE(mixer.Quiet());
  EXPECT_EQ(heard, 1);
  // However many buffers have been asked for, a sound server may still hold some of it.
  mixer.Play({.hertz = 440, .duration = 1ms});
  // 1 ms is 22 samples, so these buffers are tiny: the number of fills is reached twice over, the
  // number of samples is not.
  for (int fill = 0; fill < 2 * Mixer::kFillsToBePlayed; ++fill) Next(SamplesIn(1ms));
  EXPECT_FALSE(mixer.Quiet());
  Next(Mixer::kSamplesToBePlayed);
  EXPECT_TRUE(mixer.Quiet());
  // What has been cut does not have to be heard.
  Begin();
  mixer.Hush();
  EXPECT_TRUE(mixer.Quiet());
}

TEST_F(MixerTest, NothingOfACutUtteranceIsPlayedOrReported) {
  const auto cut = Begin();
  mixer.AddSpeech(cut, speech);
  mixer.Hush();
  Begin();
  // Another utterance is open by now, and the old handle must neither feed nor end it.
  EXPECT_FALSE(mixer.AddSpeech(cut, speech));
  mixer.EndSpeech(cut);
  EXPECT_THAT(Next(3), Each(0));
  EXPECT_EQ(heard, 0);
}

TEST_F(MixerTest, TonesHaveTheirPitchAndEndWhenTheyShould) {
  mixer.Play({.hertz = 700, .duration = 500ms});
  mixer.Hush();
  // Hush() leaves tones alone, so this one lasts its full 500 ms: 700 Hz for half a second is 350
  // periods.
  EXPECT_EQ(PeriodsInTheNextSecond(), 350);
  mixer.Hold(3, 440, kBeeperLevel);
  EXPECT_EQ(PeriodsInTheNextSecond(), 440);
  mixer.Hold(3, 0, kBeeperLevel);
  EXPECT_THAT(Next(100), Each(0));
}

TEST_F(MixerTest, EveryKindOfSoundWakesARestingDevice) {
  const std::function<void()> sounds[] = {
      [&] { mixer.AddSpeech(Begin(), speech); },
      [&] { mixer.Play({.hertz = 700, .duration = 1ms}); },
      [&] { mixer.Play({.hertz = 700}); },
      [&] { mixer.Hold(9, 440, kBeeperLevel); },
  };
  for (const auto& sound : sounds) {
    const std::jthread machine(sound);
    // An empty stop token never requests a stop, so a sound that failed to wake this wait would
    // hang the test.
    mixer.AwaitSound({});
    EXPECT_THAT(Next(100), Not(Each(0)));
  }
}

TEST_F(MixerTest, TooLoudASumIsClippedRatherThanWrapped) {
  for (int channel = 0; channel < Loudspeaker::kToneChannels; ++channel) {
    mixer.Hold(channel, 100, 255);
  }
  EXPECT_EQ(Next(10).back(), 32767);
}

}  // namespace
}  // namespace platform
