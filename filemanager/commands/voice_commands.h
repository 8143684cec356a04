// The user's hold on the voice: on and off, faster and slower.
#pragma once

#include "filemanager/lists/key_reader.h"
#include "speech/engine.h"

namespace filemanager {

inline constexpr Key kFasterKey = platform::Alt('Q');
inline constexpr Key kSlowerKey = platform::Alt('A');

// For all speech, continuous reading included.
void ApplySpeechRate(speech::Engine& voice, int rate);

void ToggleSpeech(speech::Engine& voice);
// Each key sounds a tone that rises with the speed, beginning with `key`. When the user stops, the
// rate is applied and spoken.
void AdjustSpeechRate(speech::Engine& voice, KeyReader& keys, Key key, int& rate);

}  // namespace filemanager
