/*
 * Turns requests to speak into calls on the driver's client, broken up by pauses. The user's text
 * passes through Transcribe, which may change flags, and then SendSpeech; names of characters go
 * to SendSpeech directly. The result of a call is the first end that was not kOver.
 */
#include "editor/speech/speech.h"

#include <algorithm>

#include "base/letters.h"
#include "base/text.h"

namespace editor {
namespace {

using platform::SpeechEnd;

constexpr int kSlowestTempo = 150;

SpeechEnd Either(SpeechEnd one, SpeechEnd other) { return one == SpeechEnd::kOver ? other : one; }

}  // namespace

int Speech::DetectSpeechDriver(int device) {
  const int in_use = client_.DetectSpeechDriver(device);
  client_.SetStopKeys(true);
  return in_use;
}

void Speech::SetTempo(int tempo) { client_.SetTempo(std::clamp(tempo, 0, kSlowestTempo)); }

SpeechEnd Speech::SendSpeech(std::string_view prepared) {
  SpeechEnd end = SpeechEnd::kOver;
  while (IsHeard() && !prepared.empty()) {
    const std::size_t code = prepared.find(kPauseCode);
    end = Either(end, SpeakInPieces(prepared.substr(0, code)));
    if (code == prepared.npos) break;
    // For the digits "05" the pause is 5 tenths, or 500 ms. At the end of the text substr may give
    // fewer digits, and what does not parse counts as no pause.
    const std::string_view digits = prepared.substr(code + 1, 2);
    prepared.remove_prefix(code + 1 + digits.size());
    const int tenths = base::ParseInt(digits).value_or(0);
    if (tenths > 0) end = Either(end, Pause(tenths * 100ms));
  }
  return end;
}

// A text too long for the driver is broken at a blank.
SpeechEnd Speech::SpeakInPieces(std::string_view text) {
  constexpr std::size_t kLongest = speech::DriverClient::kMaxPieceLength;
  SpeechEnd end = SpeechEnd::kOver;
  while (text.size() > kLongest) {
    const std::size_t blank = text.rfind(' ', kLongest);
    // The blank stays at the front of the rest. If it is the only one in reach, cutting there
    // would give an empty piece and an endless loop, so the text is cut at kLongest instead.
    const std::size_t length = blank == text.npos || blank == 0 ? kLongest : blank;
    end = Either(end, client_.DriverSpeak(text.substr(0, length)));
    text.remove_prefix(length);
  }
  return Either(end, client_.DriverSpeak(text));
}

SpeechEnd Speech::SayText(std::string_view text) {
  return EditorSpeechOn ? SendSpeech(Transcribe(text, language, flags)) : SpeechEnd::kOver;
}

// A name in a message may hold letters of the other language, and switches nothing.
void Speech::SayMessage(std::string_view text) {
  const base::ScopedValue first_language(flags.SecondLanguage, false);
  SayText(text);
}

void Speech::SayCharName(char character) {
  // SignalCapital does not look at EditorSpeechOn, so it is tested here; SendSpeech tests it
  // through IsHeard.
  if (EditorSpeechOn && base::IsCapitalLetter(character)) SignalCapital(60);
  SendSpeech(language.names.GetCharName(character));
}

void Speech::SignalCapital(int level) {
  tones_.PlayTone({240, 30ms, level});
  if (client_.Found()) Pause(350ms);
}

// Without a driver the clock sleeps for the whole duration, and the result is kOver.
SpeechEnd Speech::Pause(Duration duration) {
  if (client_.Found()) return driver_.Pause(duration);
  clock_.Sleep(duration);
  return SpeechEnd::kOver;
}

}  // namespace editor
