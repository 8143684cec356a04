// What the switches, the menu and the hot keys set, apart from the layout.
#pragma once

#include "magnifier/drawing/scene.h"
#include "magnifier/keys/hot_keys.h"

namespace magnifier {

inline constexpr int kSlowestReview = 1;
inline constexpr int kFastestReview = 7;

struct Settings {
  // As the menu and /R choose it. The review's own speed keys give longer pauses.
  void ChooseReviewSpeed(int speed) {
    ReviewSpeed = speed;
    ReviewDelay = platform::Ticks(20 - 2 * speed);
  }

  bool MagnifierOff = false;
  bool TrackingOn = true;
  bool CenteringOn = false;
  // The modifiers are tracked from their make and break codes, not taken from the machine.
  bool OwnModifiers = false;
  int UpdatePeriod = 1;  // In ticks.
  int ReviewSpeed = 2;
  platform::Ticks ReviewDelay{9};  // The pause at the start of a line.
  Look look;
  HotKeys hot_keys = DefaultHotKeys();
};

}  // namespace magnifier
