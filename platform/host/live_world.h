// The world of a real user: input from a front end, sound on a loudspeaker, and real time.
#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>

#include "platform/host/front_end.h"
#include "platform/host/loudspeaker.h"
#include "platform/host/wakeup.h"
#include "platform/machine/shared/shared_state.h"
#include "platform/machine/world.h"

namespace platform {

class LiveWorld final : public World {
 public:
  // The `notices`, such as why nothing will be heard, stand on the last rows of what is shown
  // until the first key, the last on the last row. A message of the machine's own takes its row
  // back from them while it stands. They are UTF-8.
  LiveWorld(const SharedState& state, FrontEnd& front_end, Loudspeaker& loudspeaker, bool audible,
            std::vector<std::string> notices = {});

  // The only call for other threads.
  void Post(const InputEvent& event);

  // For the end, when the machine has stopped: lets the loudspeaker play what it was given, until
  // a key or another request to close, or until `longest` has passed.
  void LetSoundEnd(std::chrono::milliseconds longest);

  // For the time in which a program computes. True when its link can be read; false when there is
  // input, or the screen is due for a look.
  bool AwaitReadable(int link);

  std::vector<InputEvent> Pass(Activity activity, std::optional<Instant> deadline) override;
  bool CanShowPictures() const override { return front_end_.CanShowPictures(); }
  void Say(const Utterance& utterance) override;
  bool Speaking() const override { return speaking_; }
  bool Audible() const override { return audible_; }
  void Hush() override;
  void Play(const Tone& tone) override { loudspeaker_.Play(tone); }
  void Hold(int channel, int hertz, int level) override {
    loudspeaker_.Hold(channel, hertz, level);
  }

 private:
  bool HasEvents();
  bool HasKeyOrCloseRequest();
  std::vector<InputEvent> TakeEvents(Activity activity);
  bool Block(std::optional<Duration> longest, int link = -1);
  void ShowChanges();

  const SharedState& state_;
  FrontEnd& front_end_;
  Loudspeaker& loudspeaker_;
  Wakeup wakeup_;
  std::mutex events_mutex_;
  std::deque<InputEvent> events_;
  std::atomic<bool> speaking_ = false;
  bool audible_;
  std::vector<std::string> notices_;
  // What the front end has: one of the two.
  std::optional<Frame> shown_frame_;
  std::optional<std::uint32_t> shown_edition_;
  Instant last_look_{0};
};

}  // namespace platform
