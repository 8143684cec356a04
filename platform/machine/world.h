// What the machine stands in: a user in real time, or a script on the virtual clock.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/api/sound.h"
#include "platform/machine/input_event.h"

namespace platform {

// The machine stops as if its plug were pulled. No program ever catches this.
struct SwitchedOff {};
inline constexpr int kSwitchedOffStatus = 125;

// Why time is passing. A script takes a step only while the program in front is waiting.
enum class Activity { kWaitingForInput, kBusy };

struct Utterance {
  std::string_view text;
  int voice = 0;
  int tempo = 0;
  bool sounded = true;
};

class World {
 public:
  virtual ~World() = default;

  // Lets time pass until there is input, the utterance ends, or the deadline comes. What is
  // returned together happens before the program can look.
  virtual std::vector<InputEvent> Pass(Activity activity, std::optional<Instant> deadline) = 0;

  virtual bool CanShowPictures() const = 0;

  virtual void Say(const Utterance& utterance) = 0;
  virtual bool Speaking() const = 0;
  // False when nothing said can be heard, as without a sound device.
  virtual bool Audible() const = 0;
  virtual void Hush() = 0;

  // Both return at once; a held tone of 0 hertz is silence.
  virtual void Play(const Tone& tone) = 0;
  virtual void Hold(int channel, int hertz, int level) = 0;
};

}  // namespace platform
