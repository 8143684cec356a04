/*
 * Joins the mixer, the sound device and the synthesizer into one Loudspeaker. Say opens an
 * utterance in the mixer and leaves an order; the speaker thread takes it, and the synthesizer's
 * samples reach the mixer through a sink until the utterance is ended. Tones go straight to the
 * mixer. mutex_ guards only the waiting order, as the mixer has its own lock.
 */
#include "platform/host/audio/open_loudspeaker.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/host/audio/mixer.h"
#include "platform/host/audio/sound_device.h"
#include "platform/host/audio/synthesizer.h"

namespace platform {
namespace {

// Speech is made on a thread of its own and is heard while the rest of it is still being made.
class MixingLoudspeaker final : public Loudspeaker {
 public:
  // The running utterance is cut first, so that its sink answers false while the thread is being
  // joined.
  ~MixingLoudspeaker() override { mixer_.Hush(); }

  void Say(std::string_view driver_text, int voice, int tempo,
           std::function<void()> on_heard) override {
    // Begun before the order is left, so the old speech stops at once and not when the thread is
    // free.
    const Mixer::Utterance utterance = mixer_.BeginSpeech(std::move(on_heard));
    {
      const std::scoped_lock lock(mutex_);
      order_ = Order{utterance, std::string(driver_text), voice, tempo};
    }
    ordered_.notify_one();
  }
  void Hush() override { mixer_.Hush(); }
  bool Quiet() override { return mixer_.Quiet(); }
  void Play(const Tone& tone) override { mixer_.Play(tone); }
  void Hold(int channel, int hertz, int level) override { mixer_.Hold(channel, hertz, level); }

  std::string Complaint() const {
    if (!device_.Audible()) return "talkdesk: no sound device; nothing will be heard";
    if (!synthesizer_) return "talkdesk: espeak-ng has no Russian voice; nothing will be spoken";
    return {};
  }

 private:
  struct Order {
    Mixer::Utterance utterance;
    std::string text;
    int voice;
    int tempo;
  };

  std::optional<Order> AwaitOrder(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    ordered_.wait(lock, stop, [this] { return order_.has_value(); });
    // Empty only after a stop request, which ends the loop in SpeakOrders.
    return std::exchange(order_, std::nullopt);
  }

  void SpeakOrders(const std::stop_token& stop) {
    while (const std::optional<Order> order = AwaitOrder(stop)) {
      const auto sink = [&](auto samples) { return mixer_.AddSpeech(order->utterance, samples); };
      if (synthesizer_) synthesizer_->Speak(order->text, order->voice, order->tempo, sink);
      // Needed without a synthesizer as well: it lets on_heard run.
      mixer_.EndSpeech(order->utterance);
    }
  }

  Mixer mixer_;
  SoundDevice device_{mixer_};
  std::unique_ptr<Synthesizer> synthesizer_ = Synthesizer::Open();
  std::mutex mutex_;
  std::condition_variable_any ordered_;
  std::optional<Order> order_;  // Only the latest matters.
  // Last, so that the thread starts after what it uses is built, and is joined before any of that
  // is destroyed.
  std::jthread speaker_{[this](const std::stop_token& stop) { SpeakOrders(stop); }};
};

}  // namespace

OpenedLoudspeaker OpenLoudspeaker() {
  auto loudspeaker = std::make_unique<MixingLoudspeaker>();
  std::string complaint = loudspeaker->Complaint();
  return {std::move(loudspeaker), std::move(complaint)};
}

}  // namespace platform
