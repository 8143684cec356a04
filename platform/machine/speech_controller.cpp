/*
 * Speaks texts and lets keys cut them short. A fresh key waiting at the start marks the utterance
 * as skipped, and a key that enters while it lasts ends it; either way Finish then searches the
 * waiting keys for a stop key. Without a loaded driver nothing is said and no time passes.
 */
#include "platform/machine/speech_controller.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr int kVoices = 4;
constexpr int kDefaultTempo = 16;

// A key this young means that the user is hurrying on; an older one was pressed astray, and must
// not silence the next question.
constexpr Duration kFreshKeyAge = 500ms;

class HushAtEnd {
 public:
  explicit HushAtEnd(World& world) : world_(world) {}
  ~HushAtEnd() { world_.Hush(); }

 private:
  World& world_;
};

}  // namespace

SpeechController::SpeechController(bool loaded, const SharedState& state, const InputDevices& input,
                                   Timeline& timeline, World& world, Transcript& transcript)
    : loaded_(loaded),
      state_(state),
      input_(input),
      timeline_(timeline),
      world_(world),
      transcript_(transcript) {}

SpeechEnd SpeechController::Speak(std::string_view text) {
  if (!loaded_) return SpeechEnd::kOver;
  const bool skipped = FreshKeyWaits();
  // Counts the keys that have entered, not those that wait, so an old key still in the buffer does
  // not cut the speech.
  const std::uint32_t keys_before = state_.keys.Entered();
  const auto cut = [&] { return state_.keys.Entered() != keys_before; };

  transcript_.Say(text);
  // The destructor hushes the world on every way out, even when Spend throws.
  const HushAtEnd hush(world_);
  world_.Say({text, voice_.value_or(0), tempo_.value_or(kDefaultTempo), !skipped});
  timeline_.Spend(std::nullopt, [&] { return world_.Speaking() && !cut(); });
  return Finish(skipped || cut());
}

void SpeechController::Announce(std::string_view text) {
  if (!loaded_) return;
  transcript_.Say(text);
  world_.Say({text, voice_.value_or(0), tempo_.value_or(kDefaultTempo)});
}

SpeechEnd SpeechController::Pause(Duration duration) {
  if (!loaded_) return SpeechEnd::kOver;
  // A fresh key that already waits ends the pause at once; an older one does not.
  timeline_.Spend(state_.time.Now() + duration, [&] { return !FreshKeyWaits(); });
  return Finish(FreshKeyWaits());
}

void SpeechController::SelectVoice(int voice) {
  if (!loaded_ || voice < 0 || voice >= kVoices) return;
  // The first choice is written down even if it is voice 0, because `voice_` starts empty.
  if (std::exchange(voice_, voice) != voice) transcript_.Voice(voice);
}

void SpeechController::SetTempo(int tempo) {
  if (loaded_ && std::exchange(tempo_, tempo) != tempo) transcript_.Tempo(tempo);
}

bool SpeechController::FreshKeyWaits() const {
  return state_.keys.Peek() && state_.time.Now() - input_.LastKeyTime() < kFreshKeyAge;
}

SpeechEnd SpeechController::Finish(bool cut) {
  stop_key_.reset();
  // Looks past the first key: with Enter and then Esc waiting, and Esc a stop key, it is found at
  // index 1. The keys stay in the buffer for the program.
  for (std::uint32_t index = 0; cut && !stop_key_; ++index) {
    const std::optional<KeyPress> key = state_.keys.Peek(index);
    if (!key) break;
    if (std::ranges::count(stop_scans_, key->scan) > 0) stop_key_ = key;
  }
  return stop_key_ ? SpeechEnd::kStopKey : SpeechEnd::kOver;
}

}  // namespace platform
