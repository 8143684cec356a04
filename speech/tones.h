// Sound signals on an output device. A plain pause is platform::Clock::Sleep.
#pragma once

#include "platform/api/clock.h"
#include "platform/api/sound.h"

namespace speech {

// Returns when the tone is over. Its level counts only on a Covox; a device that we do not know
// sounds nothing and takes no time.
void ToneOut(platform::Sound& sound, int device, const platform::Tone& tone);

}  // namespace speech
