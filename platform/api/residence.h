// What a program needs to stay alive behind the others, as the magnifier does. There is room for
// one such resident.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/api/clock.h"

namespace platform {

struct Picture;

// A key as it comes from the keyboard. Grey and keypad keys share their codes, and auto-repeat is
// more makes.
struct RawKey {
  std::uint8_t scan = 0;
  bool make = true;
  std::uint8_t modifiers = 0;  // The Shift, Ctrl and Alt bits of ShiftFlags.
  bool typing_code = false;    // A character's code is being typed with Alt and the keypad.
};

// A resident may use the screen, the clock's time, the files, Sound::Play and the Residence.
class Resident {
 public:
  virtual ~Resident() = default;

  // 18.2 times a second, whatever the program in front is doing. Until it returns that program is
  // held, and no further tick comes.
  virtual void Tick() = 0;
  // Asked before anything is done about a key, also while Tick waits.
  virtual bool Swallows(const RawKey& key) = 0;
  // The answer, which is never empty, goes to the program that sent the message.
  virtual std::string Receive(std::string_view message) = 0;
};

class Residence {
 public:
  virtual ~Residence() = default;

  // A terminal cannot.
  virtual bool CanShowPictures() = 0;
  virtual bool Occupied() = 0;
  // The last thing that a program does before it returns its exit code.
  virtual void StayResident(std::unique_ptr<Resident> resident) = 0;
  // Nothing when no resident answers.
  virtual std::optional<std::string> Send(std::string_view message) = 0;

  // The picture takes the place of the text screen until ShowText.
  virtual void ShowPicture(const Picture& picture) = 0;
  virtual void ShowText() = 0;
  // Inside Tick: returns after some input, of which Swallows has heard, and at the latest at the
  // deadline. It may also return for no reason.
  virtual void WaitForInput(std::optional<Instant> deadline) = 0;
  // The resident ends as soon as its present call has returned.
  virtual void Leave() = 0;
};

}  // namespace platform
