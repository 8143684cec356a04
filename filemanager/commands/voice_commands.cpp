#include "filemanager/commands/voice_commands.h"

#include <algorithm>
#include <cmath>

#include "filemanager/lists/signals.h"
#include "filemanager/state/manager_state.h"
#include "speech/numbers.h"

namespace filemanager {
namespace {

constexpr auto kWaitForNextKey = 800ms;

platform::Tone RateTone(int rate) {
  return {.hertz = static_cast<int>(std::exp(1.5 * std::log(130 - rate))) + 100, .duration = 60ms};
}

}  // namespace

void ApplySpeechRate(speech::Engine& voice, int rate) {
  voice.Settings().Tempo = voice.Settings().ReadingTempo = rate;
  voice.Driver().SetTempo(rate);
}

void ToggleSpeech(speech::Engine& voice) {
  // Only one of the two is heard.
  voice.SayMessage("Звук вы+ключен."_cp);
  voice.Settings().SpeechOn = !voice.Settings().SpeechOn;
  voice.SayMessage("Звук вклю+чен!"_cp);
}

void AdjustSpeechRate(speech::Engine& voice, KeyReader& keys, Key key, int& rate) {
  for (std::optional<Key> next = keys.PollKey().value_or(key); next;
       next = keys.PollKey(kWaitForNextKey)) {
    if (next == kFasterKey) rate = std::max(rate - 1, 0);
    if (next == kSlowerKey) rate = std::min(rate + 1, kSlowestRate);
    keys.FlushKeys();
    voice.PlayTone(RateTone(rate));
  }
  ApplySpeechRate(voice, rate);
  voice.SayMessage("Темп ре+чи  "_cp);
  SayNumber(voice, rate);
  keys.FlushKeys();
}

}  // namespace filemanager
