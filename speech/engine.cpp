/*
 * Turns texts, keys and tones into calls to the speech driver and the sound device. SayText
 * transcribes a text under settings_ and sends it piece by piece; SayMessage and ReadWords end up
 * there too, after changing a setting for the length of the call. Single characters skip
 * transcription and are spoken by name. Waiting keys are only looked at, except after a tone, when
 * the profile may have them flushed.
 */
#include "speech/engine.h"

#include <algorithm>
#include <chrono>

#include "base/scoped_value.h"
#include "speech/text/letter_sets.h"
#include "speech/text/names.h"
#include "speech/text/transcription.h"
#include "speech/tones.h"

namespace speech {
namespace {

using namespace std::chrono_literals;

constexpr platform::Tone kCapitalTone{.hertz = 240, .duration = 30ms, .level = 80};
constexpr platform::Duration kPauseAfterCapitalTone = 350ms;
// A longer piece is spoken at the end of its line instead of waiting for the next.
constexpr std::size_t kLongestCarriedPiece = 80;

}  // namespace

Engine::Engine(platform::SpeechDriver& driver, platform::Keyboard& keyboard, platform::Sound& sound,
               platform::Clock& clock, const Profile& profile)
    : driver_(driver), keyboard_(keyboard), sound_(sound), clock_(clock), profile_(profile) {
  settings_.SpeechDevice = driver_.DetectSpeechDriver();
}

void Engine::SayText(std::string_view text) {
  if (!settings_.SpeechOn) return;
  bool first = true;
  for (const std::string& piece : Transcribe(text, settings_, profile_)) {
    // The first piece is sent even if a key is already waiting. In place of a later, dropped piece
    // the driver gets a single blank.
    const bool dropped = !first && keyboard_.KeyWaiting();
    driver_.DriverSpeak(dropped ? " " : piece);
    if (dropped) return;
    first = false;
  }
}

void Engine::SayMessage(std::string_view text) {
  const base::ScopedValue russian(settings_.UkrainianRules, false);
  SayText(text);
}

void Engine::ReadWords(std::string_view line, int& position, std::string& piece) {
  // The caller counts from 1 and the cutter from 0; a position below 1 starts at the beginning.
  LineCutter cutter(line, std::max(position, 1) - 1, settings_);
  while (!cutter.AtEnd() && !keyboard_.KeyWaiting()) {
    if (cutter.AtSignalledCapital()) {
      // Where the profile flushes keys, one pressed during the tone is gone before the loop tests
      // for it, while one pressed in the pause still ends the reading.
      PlayTone(kCapitalTone);
      clock_.Sleep(kPauseAfterCapitalTone);
    }
    piece += cutter.TakePiece();
    // The size includes text carried over from the previous line. A last piece of 80 characters is
    // kept for the next call, one of 81 is spoken now.
    if (!cutter.AtEnd() || piece.size() > kLongestCarriedPiece) {
      SayWordPiece(piece);
      piece.clear();
    }
  }
  position = static_cast<int>(cutter.Index()) + 1;
}

void Engine::SayWordPiece(std::string_view piece) {
  // Transcribe reads PauseChars from settings_, so the replacement has to stay in force until
  // SayText returns.
  const base::ScopedValue pauses(settings_.PauseChars, settings_.WordPauseChars);
  SayText(piece);
}

void Engine::SayCharName(platform::Key key) {
  // This silences the capital tone as well, which PlayTone alone would still sound.
  if (!settings_.SpeechOn) return;
  if (base::IsCapitalLetter(platform::CharacterOf(key))) PlayTone(kCapitalTone);
  driver_.DriverSpeak(Names(settings_, profile_).Alone(key));
}

std::string Engine::GetCharName(char character) const {
  return std::string(Names(settings_, profile_).InText(character));
}

void Engine::PlayTone(const platform::Tone& tone) {
  ToneOut(sound_, settings_.SpeechDevice, tone);
  EndSignal();
}

void Engine::PlayTone(const platform::Tone& tone, int repeats, platform::Duration pause) {
  for (int i = 0; i < repeats; ++i) {
    ToneOut(sound_, settings_.SpeechDevice, tone);
    clock_.Sleep(pause);
  }
  // Flushed once, after the last pause, so keys pressed anywhere in the series go together.
  EndSignal();
}

void Engine::EndSignal() {
  if (profile_.flush_keys_after_tone) keyboard_.FlushKeys();
}

}  // namespace speech
