// The editor's voice: prepared messages, texts, and the names of characters.
#pragma once

#include <string>
#include <string_view>

#include "base/scoped_value.h"
#include "editor/speech/language.h"
#include "editor/speech/tones.h"
#include "editor/speech/transcription.h"
#include "platform/api/clock.h"
#include "platform/api/speech_driver.h"
#include "speech/basics/driver_client.h"

namespace editor {

class Speech {
 public:
  Speech(platform::SpeechDriver& driver, platform::Clock& clock, Tones& tones)
      : driver_(driver), client_(driver), clock_(clock), tones_(tones) {}

  // Gives the output device in use, or 0 when there is no driver.
  int DetectSpeechDriver(int device);
  bool IsHeard() const { return EditorSpeechOn && client_.Found(); }
  void SetTempo(int tempo);
  void SelectVoice(int voice) { client_.SelectVoice(voice); }

  // A text that is ready for the driver, with stress marks and pause codes. These two tell whether
  // Esc or Space cut them.
  platform::SpeechEnd SendSpeech(std::string_view prepared);
  // The user's text. Its letters may switch `flags.SecondLanguage`, which decides only how a few
  // signs and one-letter words are read: the rules and names loaded stay those of the language
  // that the user has set.
  platform::SpeechEnd SayText(std::string_view text);
  // The editor's own text, which is always in the first language.
  void SayMessage(std::string_view text);
  // A tone announces a capital.
  void SayCharName(char character);
  void SignalCapital(int level);
  // A silence that a key ends, so that typing never waits for it.
  platform::SpeechEnd Pause(Duration duration);

  base::ScopedValue<bool> Muted() { return {EditorSpeechOn, false}; }
  base::ScopedValue<bool> WithoutRules() { return {flags.RulesOn, false}; }
  base::ScopedValue<bool> WithoutBlanks() { return {flags.NameBlanks, false}; }
  base::ScopedValue<base::CharSet> PausingAt(const base::CharSet& signs) {
    return {flags.ActivePauseChars, signs};
  }

  int tempo = 26;
  int reading_rate = 26;  // The tempo of continuous reading.
  int voice = 0;
  bool EditorSpeechOn = true;
  bool EditorCapitalSignal = false;
  ReadingFlags flags;
  Language language;

 private:
  platform::SpeechEnd SpeakInPieces(std::string_view text);

  platform::SpeechDriver& driver_;
  speech::DriverClient client_;
  platform::Clock& clock_;
  Tones& tones_;
};

}  // namespace editor
