// Adds up the voice and the tones. Any thread may call it.
#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <stop_token>
#include <vector>

#include "platform/host/audio/samples.h"
#include "platform/host/loudspeaker.h"

namespace platform {

class SquareWave {
 public:
  // Keeps the phase, so that a sweep does not crackle.
  void Tune(int hertz, int level);
  int Next();
  bool Sounding() const { return height_ != 0; }

 private:
  double phase_ = 0;  // In periods, from 0 to 1.
  double step_ = 0;
  double height_ = 0;
};

class Mixer {
 public:
  // Tells the samples of the present utterance from those of one that was cut.
  using Utterance = std::uint64_t;

  // `on_heard` runs with the mixer locked: it must be brief and must not call back.
  Utterance BeginSpeech(std::function<void()> on_heard);
  // False when the utterance has been cut.
  bool AddSpeech(Utterance utterance, std::span<const Sample> samples);
  void EndSpeech(Utterance utterance);
  void Hush() { BeginSpeech(nullptr); }

  void Play(const Tone& tone);
  void Hold(int channel, int hertz, int level);

  // The next samples for the device.
  void Fill(std::span<Sample> buffer);
  // Returns when there is something to play.
  void AwaitSound(const std::stop_token& stop);

 private:
  struct TimedWave {
    SquareWave wave;
    std::size_t samples_left = 0;

    int Next();
  };

  int NextSample();
  void ReportIfHeard();

  std::mutex mutex_;
  std::condition_variable_any sound_added_;
  Utterance utterance_ = 0;
  std::deque<Sample> speech_;
  bool speech_complete_ = false;
  std::function<void()> on_heard_;
  std::array<SquareWave, Loudspeaker::kToneChannels> held_;
  std::vector<TimedWave> timed_;
  TimedWave click_;  // Only one, however many are asked for at a time.
};

}  // namespace platform
