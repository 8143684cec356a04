// These run the real espeak-ng, so they also notice when a new version of it behaves otherwise.
#include "platform/host/audio/synthesizer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "base/code_page.h"
#include "base/text.h"

namespace platform {
namespace {

std::vector<Sample> SoundOf(std::string_view text, int voice = 0, int tempo = 16) {
  static const std::unique_ptr<Synthesizer> synthesizer = Synthesizer::Open();
  std::vector<Sample> sound;
  synthesizer->Speak(text, voice, tempo, [&](std::span<const Sample> samples) {
    sound.insert(sound.end(), samples.begin(), samples.end());
    return true;
  });
  return sound;
}

// The share of the energy that lies in the first half.
double EarlyShare(const std::vector<Sample>& sound) {
  double halves[2] = {};
  for (std::size_t i = 0; i < sound.size(); ++i)
    halves[2 * i / sound.size()] += sound[i] * sound[i];
  return halves[0] / (halves[0] + halves[1]);
}

TEST(SynthesizerTest, TheMarkedSyllableIsTheStrongOne) {
  EXPECT_GT(EarlyShare(SoundOf("ЗА+МОК,"_cp)), EarlyShare(SoundOf("ЗАМО+К,"_cp)) + 0.1);
}

TEST(SynthesizerTest, AnUtteranceBeginsAndEndsWithSound) {
  const std::vector<Sample> sound = SoundOf("   ПАПКА  ,"_cp);
  ASSERT_FALSE(sound.empty());
  EXPECT_GT(std::abs(sound.front()), 50);
  EXPECT_GT(std::abs(sound.back()), 50);
  EXPECT_TRUE(SoundOf("  .,").empty());
}

TEST(SynthesizerTest, EveryVowelAfterAGlideIsFollowedByTheRestOfItsWord) {
  const std::size_t ending = SoundOf("стика"_cp).size();
  for (const char vowel : "аеёиоуыэюя"_cp) {
    EXPECT_GT(SoundOf("й"_cp + vowel + "+стика"_cp).size(), ending) << base::ToUtf8({&vowel, 1});
  }
}

TEST(SynthesizerTest, SoftSignsAndGlidesAreHeardInUnmarkedWords) {
  // The voice wavers a little from one utterance to the next, but not by a whole sound.
  for (const std::string_view marked :
       {"э+ль"_cp, "де+ньги"_cp, "автомоби+ль"_cp, "дро+бь"_cp, "своё+"_cp}) {
    const std::string unmarked = base::ReplaceAll(marked, "+", "");
    EXPECT_NEAR(SoundOf(unmarked).size(), SoundOf(marked).size(), 100) << base::ToUtf8(marked);
  }
}

TEST(SynthesizerTest, ALargerTempoIsSlower) {
  std::size_t faster = 0;
  for (const int tempo : {0, 16, 40, 128, 150}) {
    const std::size_t length = SoundOf("Проверка скорости речи"_cp, 0, tempo).size();
    EXPECT_GT(length, faster) << tempo;
    faster = length;
  }
}

}  // namespace
}  // namespace platform
