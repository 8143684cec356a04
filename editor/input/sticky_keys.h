// Sticky Shift, Ctrl and Alt, for users who cannot hold two keys at once: a modifier tapped twice
// within the time-out stays on until Esc.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "editor/speech/tones.h"
#include "platform/api/clock.h"
#include "platform/api/keyboard.h"

namespace editor {

// What a key gives with the latched modifiers, by its place in the layouts. Ctrl counts before
// Shift, and Shift before Alt.
platform::Key StickyTranslate(const platform::KeyPress& press, platform::ShiftFlags latched);

class StickyModifiers {
 public:
  explicit StickyModifiers(Tones& tones) : tones_(tones) {}

  // With no time-out nothing ever latches.
  void SetTimeOut(Duration time_out) { time_out_ = time_out; }
  // To be called whenever the modifiers may have changed.
  void Update(platform::ShiftFlags held, platform::Instant now);
  platform::ShiftFlags Latched() const;
  void Release();

  // On a Covox or the FM chip a modifier that is held or latched hums softly, in short tones. Gives
  // the time to call again; nothing when no modifier is on.
  std::optional<platform::Instant> Hum(const platform::Clock& clock);

 private:
  struct Modifier {
    std::uint8_t bits;
    int hertz;
    bool was_down = false;
    bool latched = false;
    platform::Instant changed{};  // When it last went down or up.
    std::optional<platform::Instant> first_press;
  };

  void UpdateStickyModifier(Modifier& modifier, bool down, platform::Instant now);

  using Flags = platform::ShiftFlags;
  Tones& tones_;
  Duration time_out_{0};
  std::array<Modifier, 3> modifiers_{
      {{Flags::kLeftShift | Flags::kRightShift, 190}, {Flags::kCtrl, 170}, {Flags::kAlt, 150}}};
};

}  // namespace editor
