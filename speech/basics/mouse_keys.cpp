/*
 * Turns mouse activity into keys each time it is polled. Motion is measured from reference_, which
 * moves on when an arrow is given or the program places the mouse, so small movements add up
 * across polls.
 */
#include "speech/basics/mouse_keys.h"

#include <algorithm>
#include <cstdlib>

namespace speech {
namespace {

// With several modifiers held, Shift goes before Ctrl and Ctrl before Alt.
int ModifierOffset(platform::ShiftFlags modifiers) {
  if (modifiers.Shift()) return kWithShift;
  if (modifiers.Ctrl()) return kWithCtrl;
  return modifiers.Alt() ? kWithAlt : 0;
}

}  // namespace

MouseKeys::MouseKeys(platform::Mouse& mouse, const MotionKeys& motion)
    : mouse_(mouse), motion_(motion) {
  mouse_.Reset();
  reference_ = mouse_.Where();
}

std::optional<platform::Key> MouseKeys::Poll(const ButtonKeyTable& buttons,
                                             platform::ShiftFlags modifiers) {
  // Taken before the motion is looked at, so a press that loses to motion is dropped, not reported
  // later.
  const platform::MouseButtons pressed = mouse_.TakePresses();
  if (const auto key = TakeMotion(modifiers.Ctrl() ? motion_.with_ctrl : motion_.plain)) return key;
  if (pressed == 0) return std::nullopt;
  return buttons[pressed + ModifierOffset(modifiers)];
}

void MouseKeys::MoveTo(platform::Position cell) {
  mouse_.MoveTo(cell);
  reference_ = cell;
}

std::optional<platform::Key> MouseKeys::TakeMotion(const Arrows& arrows) {
  const platform::Position now = mouse_.Where();
  // Following the mouse while motion is off keeps old movement from giving an arrow once it is on
  // again.
  if (!motion_on_) reference_ = now;
  const int right = now.column - reference_.column;
  const int down = now.row - reference_.row;
  if (std::max(std::abs(right), std::abs(down)) <= 1) return std::nullopt;
  reference_ = now;
  // One arrow comes out however far the mouse went. A tie counts as vertical: 2 right and 2 down
  // gives down.
  if (std::abs(right) > std::abs(down)) return right > 0 ? arrows.right : arrows.left;
  return down > 0 ? arrows.down : arrows.up;
}

}  // namespace speech
