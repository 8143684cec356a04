/*
 * Plays tones through the world and writes them into the transcript. A held note is written when
 * its pitch changes, since only then is its length known.
 */
#include "platform/machine/sound_controller.h"

namespace platform {

void SoundController::Play(const Tone& tone) {
  if (tone.hertz > 0) world_.Play(tone);
  clock_.Sleep(tone.duration);
  transcript_.Tone(tone.hertz, tone.duration);
}

void SoundController::PlayBeside(const Tone& tone) {
  transcript_.Tone(tone.hertz, tone.duration);
  // A tone that comes while an earlier one beside the program still lasts is written down but not
  // played.
  if (tone.hertz <= 0 || clock_.Now() < beside_until_) return;
  beside_until_ = clock_.Now() + tone.duration;
  world_.Play(tone);
}

void SoundController::WriteFm(std::uint8_t fm_register, std::uint8_t value) {
  fm_chip_.Write(fm_register, value);
  for (int channel = 0; channel < FmChip::kChannels; ++channel) {
    Hold(channel, fm_chip_.NoteOf(channel));
  }
}

void SoundController::Announce(const Tone& tone) {
  transcript_.Tone(tone.hertz, tone.duration);
  world_.Play(tone);
}

void SoundController::Silence() {
  // The chip is cleared too; otherwise the next WriteFm would hold its old notes again.
  fm_chip_ = {};
  for (int channel = 0; channel < std::ssize(channels_); ++channel) Hold(channel, {});
}

void SoundController::Hold(int channel, FmChip::Note note) {
  Channel& held = channels_[channel];
  if (held.note == note) return;
  // A change of level alone does not end the note.
  if (held.note.hertz != note.hertz) {
    transcript_.Tone(held.note.hertz, clock_.Now() - held.since);
    held.since = clock_.Now();
  }
  held.note = note;
  world_.Hold(channel, note.hertz, note.level);
}

}  // namespace platform
