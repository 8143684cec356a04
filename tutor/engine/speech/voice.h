// All that the pupil hears: lines of text, the names of characters, and the beeper.
#pragma once

#include <string_view>

#include "platform/api/clock.h"
#include "platform/api/sound.h"
#include "speech/basics/driver_client.h"
#include "tutor/engine/text/profile.h"

namespace tutor {

// A lower rate is faster speech.
inline constexpr int kUsualSpeechRate = 12;

class Voice {
 public:
  Voice(platform::SpeechDriver& driver, platform::Sound& sound, platform::Clock& clock,
        Profile profile);

  Profile CurrentProfile() const { return profile_; }
  base::Literal Pick(const Phrase& phrase) const { return phrase.In(profile_); }
  bool SelfStudy() const { return profile_ == Profile::kSelfStudy; }
  bool UkrainianMode() const { return profile_ == Profile::kUkrainian; }
  // The small tutor stays Russian.
  void SetUkrainianMode(bool on);

  int CurrentSpeechRate() const { return rate_; }
  void SetSpeechRate(int rate);
  // Speaks at the fastest rate until the next SetSpeechRate, without changing the pupil's own.
  void Hurry();
  void SetAltVoice(bool on);

  // Through the normaliser only.
  void SayPlain(std::string_view text);
  // A line as it stands on the screen: a lone character is named, and so are keys in "<>".
  void SayLessonLine(std::string_view line);
  // A capital comes after a beep, in the other voice.
  void SayCharacterName(char character);
  // The word of the line that holds this column, counted from 1.
  void SpellWordByCallWords(std::string_view line, int column);
  // ParseNumber, with its complaint said aloud.
  int ReadNumber(std::string_view text);

  void BeepTimes(int count);
  void StartTone(int hertz) { sound_.BeeperOn(hertz); }
  void StopTone() { sound_.BeeperOff(); }

 private:
  void SayCourseLine(std::string_view line);
  void SayUkrainian(std::string_view text);
  void SaySelfStudyLine(std::string_view line);

  platform::SpeechDriver& driver_;
  speech::DriverClient client_;
  platform::Sound& sound_;
  platform::Clock& clock_;
  Profile profile_;
  int rate_ = kUsualSpeechRate;
};

}  // namespace tutor
