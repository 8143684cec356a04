// A stand-in for the OPL2 chip: enough of its timers to be detected, and of each channel the pitch
// and the loudness.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

class FmChip {
 public:
  static constexpr int kChannels = 9;

  struct Note {
    int hertz = 0;  // 0 while the channel's key is off.
    int level = 0;
    bool operator==(const Note&) const = default;
  };

  void Write(std::uint8_t fm_register, std::uint8_t value);
  std::uint8_t Status() const { return status_; }
  Note NoteOf(int channel) const;

 private:
  std::array<std::uint8_t, 256> registers_{};
  std::uint8_t status_ = 0;
};

}  // namespace platform
