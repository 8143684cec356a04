#include "platform/host/audio/synthesizer.h"

#include <espeak-ng/espeak_ng.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "base/code_page.h"
#include "platform/host/audio/phrases.h"

// espeak-ng 1.51 has pcaudiolib open a sound device even when it is only to return samples. Taking
// that library's place keeps it from the device, which may have room for only one user.
extern "C" void* create_audio_device_object(const char*, const char*, const char*) {
  return nullptr;
}

namespace platform {
namespace {

constexpr const char* kVoices[] = {"ru+m3", "ru+f3", "ru+m1", "ru+f1"};

// How much espeak-ng makes before it hands anything on.
constexpr int kChunkMilliseconds = 20;

struct Pace {
  int tempo, words_a_minute;
};
constexpr Pace kPaces[] = {{0, 300}, {16, 220}, {40, 160}, {80, 115}, {150, espeakRATE_MINIMUM}};

int WordsAMinute(int tempo) {
  for (std::size_t i = 1; i < std::size(kPaces); ++i) {
    const Pace from = kPaces[i - 1], to = kPaces[i];
    if (tempo > to.tempo) continue;
    const int slowing = from.words_a_minute - to.words_a_minute;
    return from.words_a_minute -
           slowing * std::max(tempo - from.tempo, 0) / (to.tempo - from.tempo);
  }
  return espeakRATE_MINIMUM;
}

// A sentence's pause lasts as long as a word.
std::vector<Sample> SilenceOf(Pause pause, int words_a_minute) {
  const std::size_t word = SamplesIn(std::chrono::minutes(1)) / words_a_minute;
  return std::vector<Sample>(word * static_cast<int>(pause) / static_cast<int>(Pause::kSentence));
}

// Passes on a phrase without the silence at its ends: a quiet stretch is held back until sound
// follows it.
class SilenceTrimmer {
 public:
  explicit SilenceTrimmer(const SampleSink& sink) : sink_(sink) {}

  bool Add(std::span<const Sample> samples) {
    for (const Sample sample : samples) {
      const bool audible = std::abs(sample) >= kQuietestAudible;
      begun_ = begun_ || audible;
      if (begun_) held_.push_back(sample);
      if (audible) ready_ = held_.size();
    }
    wanted_ = wanted_ && sink_(std::span(held_).first(ready_));
    held_.erase(held_.begin(), held_.begin() + ready_);
    ready_ = 0;
    return wanted_;
  }
  bool Wanted() const { return wanted_; }

 private:
  static constexpr int kQuietestAudible = 100;

  const SampleSink& sink_;
  std::vector<Sample> held_;
  std::size_t ready_ = 0;
  bool begun_ = false;
  bool wanted_ = true;
};

int OnSamples(short* samples, int count, espeak_EVENT* events) {
  constexpr int kGoOn = 0, kAbort = 1;
  if (samples == nullptr) return kGoOn;
  auto& trimmer = *static_cast<SilenceTrimmer*>(events->user_data);
  return trimmer.Add({samples, static_cast<std::size_t>(count)}) ? kGoOn : kAbort;
}

bool SpeakPhrase(const std::string& input, const SampleSink& sink) {
  SilenceTrimmer trimmer(sink);
  espeak_ng_Synthesize(input.c_str(), input.size() + 1, 0, POS_CHARACTER, 0,
                       espeakCHARS_UTF8 | espeakPHONEMES, nullptr, &trimmer);
  return trimmer.Wanted();
}

std::string LookUp(const std::string& word) {
  const void* text = word.c_str();
  const char* phonemes = espeak_TextToPhonemes(&text, espeakCHARS_UTF8, 0);
  return phonemes ? phonemes : "";
}

}  // namespace

std::unique_ptr<Synthesizer> Synthesizer::Open() {
  espeak_ng_InitializePath(nullptr);
  if (espeak_ng_Initialize(nullptr) != ENS_OK ||
      espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, kChunkMilliseconds, nullptr) !=
          ENS_OK) {
    return nullptr;
  }
  espeak_SetSynthCallback(OnSamples);
  std::unique_ptr<Synthesizer> synthesizer(new Synthesizer);
  if (!synthesizer->SelectVoice(0)) return nullptr;
  // The first utterance is slower than the rest, so let it be one that nobody waits for.
  synthesizer->Speak("да"_cp, 0, 0, [](auto) { return true; });
  return synthesizer;
}

void Synthesizer::Speak(std::string_view driver_text, int voice, int tempo,
                        const SampleSink& sink) {
  SelectVoice(std::clamp<int>(voice, 0, std::size(kVoices) - 1));
  const int words_a_minute = WordsAMinute(tempo);
  espeak_ng_SetParameter(espeakRATE, words_a_minute, 0);
  for (const Phrase& phrase : PhrasesOf(driver_text, LookUp)) {
    if (!SpeakPhrase(phrase.input, sink)) return;
    if (!sink(SilenceOf(phrase.pause_after, words_a_minute))) return;
  }
}

bool Synthesizer::SelectVoice(int voice) {
  if (voice != voice_ && espeak_ng_SetVoiceByName(kVoices[voice]) == ENS_OK) voice_ = voice;
  return voice == voice_;
}

}  // namespace platform
