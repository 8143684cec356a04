/*
 * Plays signals on the device that SetDevice has chosen. PlayTone picks the route on each call
 * from device_, and the FM route relies on the instrument that SetDevice loads.
 */
#include "editor/speech/tones.h"

#include "speech/basics/driver_client.h"

namespace editor {
namespace {

constexpr int kFmDevice = speech::kSoundBlaster;
constexpr int kFmChannel = 0;
constexpr int kFmLoudnessPercent = 150;
constexpr fm::FmInstrument kToneInstrument = {
    {1, 1, 15, 10, 0, 1, 13, 63, 0, 0, 0, 0}, {1, 8, 15, 10, 0, 1, 13, 63, 0, 0, 0, 0}, 0, false};

}  // namespace

void Tones::SetDevice(int device) {
  device_ = device;
  if (device_ != kFmDevice) return;
  fm_.FmInit();
  fm_.FmSetInstrument(kFmChannel, kToneInstrument);
}

bool Tones::UsesBeeper() const { return device_ <= speech::kBeeper; }

void Tones::PlayTone(const Signal& signal) {
  // The beeper also stands in when the FM chip is chosen but not present.
  if (UsesBeeper() || (device_ == kFmDevice && !fm_.FmPresent())) {
    Beep(signal);
  } else if (device_ == kFmDevice) {
    PlayFm(signal);
  } else if (device_ < kFmDevice) {
    sound_.Play({signal.hertz, signal.duration, signal.level});
  }
}

void Tones::Repeat(const Signal& signal, int times, Duration pause) {
  for (int i = 0; i < times; ++i) {
    PlayTone(signal);
    Wait(pause);
  }
}

void Tones::PlayFm(const Signal& signal) {
  // Adding 50 before the division rounds to the nearest whole number: level 80 gives 12050 / 100,
  // which is 120.
  fm_.FmChannelVolume(kFmChannel, (signal.level * kFmLoudnessPercent + 50) / 100);
  fm_.FmPlayFrequency(kFmChannel, signal.hertz);
  Wait(signal.duration);
  // The note must be ended here, after the wait that gives it its length.
  fm_.FmNoteOff(kFmChannel);
}

}  // namespace editor
