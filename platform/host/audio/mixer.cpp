/*
 * Mixes speech, timed tones, held tones and a click into samples for the device. Callers queue
 * sound and notify sound_added_, while Fill draws it sample by sample; mutex_ guards this state,
 * and the private methods expect it to be held. An utterance number ties speech to the latest
 * BeginSpeech, so late samples of an older one are refused.
 */
#include "platform/host/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace platform {
namespace {

// Makes the beeper about as loud as the voice.
constexpr int kHeightPerLevel = 24;
constexpr int kMaxLevel = 255;

constexpr int kClickHertz = 1000;
constexpr int kClickLevel = 32;
constexpr std::size_t kClickSamples = kSampleRate / kClickHertz;

// What rounds off a rising edge at phase 0. Sharp edges would fold back as false, lower notes.
double EdgeCorrection(double phase, double step) {
  const auto square = [](double x) { return x * x; };
  if (phase < step) return -square(1 - phase / step);
  if (phase > 1 - step) return square(1 - (1 - phase) / step);
  return 0;
}

}  // namespace

void SquareWave::Tune(int hertz, int level) {
  const bool playable = hertz > 0 && hertz < kSampleRate / 2;
  step_ = playable ? static_cast<double>(hertz) / kSampleRate : 0;
  height_ = playable ? std::clamp(level, 0, kMaxLevel) * kHeightPerLevel : 0;
}

int SquareWave::Next() {
  if (!Sounding()) return 0;
  const double value = (phase_ < 0.5 ? 1 : -1) + EdgeCorrection(phase_, step_) -
                       EdgeCorrection(std::fmod(phase_ + 0.5, 1), step_);
  phase_ = std::fmod(phase_ + step_, 1);
  return static_cast<int>(value * height_);
}

int Mixer::TimedWave::Next() {
  if (samples_left == 0) return 0;
  // Counts down even when the wave has no height, so an unplayable tone is a rest of its length.
  --samples_left;
  return wave.Next();
}

Mixer::Utterance Mixer::BeginSpeech(std::function<void()> on_heard) {
  const std::scoped_lock lock(mutex_);
  speech_.clear();
  speech_complete_ = false;
  // The callback of a cut utterance is replaced without being run.
  on_heard_ = std::move(on_heard);
  return ++utterance_;
}

bool Mixer::AddSpeech(Utterance utterance, std::span<const Sample> samples) {
  const std::scoped_lock lock(mutex_);
  if (utterance != utterance_) return false;
  speech_.insert(speech_.end(), samples.begin(), samples.end());
  sound_added_.notify_one();
  return true;
}

void Mixer::EndSpeech(Utterance utterance) {
  const std::scoped_lock lock(mutex_);
  if (utterance != utterance_) return;
  speech_complete_ = true;
  // The queue may be empty by now; if it is not, a later Fill reports.
  ReportIfHeard();
}

void Mixer::Play(const Tone& tone) {
  const std::scoped_lock lock(mutex_);
  // A tone without duration becomes the click, which starts afresh if one is sounding.
  if (const std::size_t length = SamplesIn(tone.duration); length > 0) {
    timed_.push_back({.samples_left = length});
    timed_.back().wave.Tune(tone.hertz, tone.level);
  } else {
    click_ = {.samples_left = kClickSamples};
    click_.wave.Tune(kClickHertz, kClickLevel);
  }
  sound_added_.notify_one();
}

void Mixer::Hold(int channel, int hertz, int level) {
  const std::scoped_lock lock(mutex_);
  held_.at(channel).Tune(hertz, level);
  sound_added_.notify_one();
}

void Mixer::Fill(std::span<Sample> buffer) {
  using Limits = std::numeric_limits<Sample>;
  const std::scoped_lock lock(mutex_);
  // Sound that came since the last Fill and ends within this buffer would be missed by the check
  // after the loop alone.
  if (Pending()) {
    fills_since_pending_ = 0;
    samples_since_pending_ = 0;
  }
  for (Sample& sample : buffer) {
    sample = static_cast<Sample>(std::clamp<int>(NextSample(), Limits::min(), Limits::max()));
  }
  std::erase_if(timed_, [](const TimedWave& tone) { return tone.samples_left == 0; });
  ReportIfHeard();
  if (!Pending()) {
    fills_since_pending_ = std::min(fills_since_pending_ + 1, kFillsToBePlayed);
    samples_since_pending_ = std::min(samples_since_pending_ + buffer.size(), kSamplesToBePlayed);
  }
}

bool Mixer::Quiet() {
  const std::scoped_lock lock(mutex_);
  return !Pending() && fills_since_pending_ >= kFillsToBePlayed &&
         samples_since_pending_ >= kSamplesToBePlayed;
}

void Mixer::AwaitSound(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  sound_added_.wait(lock, stop, [this] {
    // Held tones count here but not in Pending, so Quiet may be true while one sounds.
    return !speech_.empty() || !timed_.empty() || click_.samples_left > 0 ||
           std::ranges::any_of(held_, &SquareWave::Sounding);
  });
}

int Mixer::NextSample() {
  int sum = click_.Next();
  for (SquareWave& wave : held_) sum += wave.Next();
  for (TimedWave& tone : timed_) sum += tone.Next();
  if (!speech_.empty()) {
    sum += speech_.front();
    speech_.pop_front();
  }
  return sum;
}

bool Mixer::Pending() const {
  // Between BeginSpeech and the first samples the queue is empty, yet speech with a callback
  // counts as pending.
  const bool speaking = !speech_.empty() || (on_heard_ && !speech_complete_);
  return speaking || !timed_.empty() || click_.samples_left > 0;
}

void Mixer::ReportIfHeard() {
  // Cleared before it runs, so it runs at most once per utterance.
  if (speech_complete_ && speech_.empty() && on_heard_) std::exchange(on_heard_, nullptr)();
}

}  // namespace platform
