// The voice of a program: any text, character or key goes in, and the driver gets what it can
// pronounce. Numbers are in numbers.h, dates and sizes in phrases.h, the keyboard in input.h.
//
// Speaking returns when the text has been heard or a key has cut it. The key stays in the buffer.
// Without a driver everything is silent but the tones.
#pragma once

#include <string>
#include <string_view>

#include "platform/api/clock.h"
#include "platform/api/keyboard.h"
#include "platform/api/sound.h"
#include "speech/basics/driver_client.h"
#include "speech/settings.h"
#include "speech/text/line_cutter.h"

namespace speech {

class Engine {
 public:
  // Looks for the driver, and takes SpeechDevice from it.
  Engine(platform::SpeechDriver& driver, platform::Keyboard& keyboard, platform::Sound& sound,
         platform::Clock& clock, const Profile& profile = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  SpeechSettings& Settings() { return settings_; }
  const SpeechSettings& Settings() const { return settings_; }
  // For Found, SetTempo and SelectVoice, which do not depend on SpeechOn.
  DriverClient& Driver() { return driver_; }

  // A document's text, with all the rules; a "+" after a vowel is a stress mark. Any bytes will do,
  // but only about the first 250 are read. It goes out in pieces of a little over 200 characters,
  // and a key that waits after one of them drops the rest.
  void SayText(std::string_view text);
  // A text of the program's own, which is Russian whatever UkrainianRules says.
  void SayMessage(std::string_view text);

  // Reads the first 160 characters of a line in short pieces, from `position` (the first is 1) on,
  // until its end or a waiting key, and leaves `position` behind what it took. The line's last
  // piece, unless it is a long one, is not spoken but left in `piece`, to be continued by the next
  // call; append kEndOfText to a line that nothing follows.
  void ReadWords(std::string_view line, int& position, std::string& piece);

  // The name of a character or an extended key; a capital letter gets a tone first. What has no
  // name is a pause.
  void SayCharName(platform::Key key);
  void SayCharName(char character) { SayCharName(platform::CharacterKey(character)); }
  // The name by which a character is spelled out inside a text.
  std::string GetCharName(char character) const;

  // On SpeechDevice, whatever SpeechOn says. Returns when it is over.
  void PlayTone(const platform::Tone& tone);
  // A series: the tone and then the pause, so many times.
  void PlayTone(const platform::Tone& tone, int repeats, platform::Duration pause);

 private:
  void SayWordPiece(std::string_view piece);
  void EndSignal();

  DriverClient driver_;
  platform::Keyboard& keyboard_;
  platform::Sound& sound_;
  platform::Clock& clock_;
  Profile profile_;
  SpeechSettings settings_;
};

}  // namespace speech
