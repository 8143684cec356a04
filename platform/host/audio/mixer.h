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
  // The device plays a buffer while it asks for the next: once it has asked for two more, the one
  // that held the last sound has been played. A sound server holds some more, which this much time
  // lets it play.
  static constexpr int kFillsToBePlayed = 3;
  static constexpr std::size_t kSamplesToBePlayed = SamplesIn(std::chrono::milliseconds(100));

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
  // Whether the voice and the timed tones are over, and the device has asked for enough buffers
  // since then that the last of them has been played.
  bool Quiet();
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
  // Whether there is more of the voice or of a timed tone to come.
  bool Pending() const;

  std::mutex mutex_;
  std::condition_variable_any sound_added_;
  Utterance utterance_ = 0;
  std::deque<Sample> speech_;
  bool speech_complete_ = false;
  std::function<void()> on_heard_;
  std::array<SquareWave, Loudspeaker::kToneChannels> held_;
  std::vector<TimedWave> timed_;
  TimedWave click_;  // Only one, however many are asked for at a time.
  // Since the last that was pending was handed on.
  int fills_since_pending_ = kFillsToBePlayed;
  std::size_t samples_since_pending_ = kSamplesToBePlayed;
};

}  // namespace platform
