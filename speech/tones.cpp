/*
 * Plays a tone according to the device number, passing its level on only to a Covox.
 */
#include "speech/tones.h"

#include "speech/basics/driver_client.h"

namespace speech {

void ToneOut(platform::Sound& sound, int device, const platform::Tone& tone) {
  if (device == kCovox) {
    sound.Play(tone);
  } else if (device <= kBeeper || device == kSoundBlaster) {
    // The omitted level takes its default from platform::Tone.
    sound.Play({.hertz = tone.hertz, .duration = tone.duration});
  }
}

}  // namespace speech
