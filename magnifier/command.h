// What a hot key or a menu line asks for.
#pragma once

namespace magnifier {

enum class Action {
  kNothing,
  kZoomOn,  // The menu, when magnification is on already.
  kZoomOff,
  kSplit,       // A SplitMode.
  kFactor,      // The factor.
  kStepFactor,  // 1 or -1.
  kScroll,      // The Scan of the key whose motion it makes.
  kMoveMode,
  kViewMode,
  kTracking,
  kCentering,
  kScreenReview,
  kLineReview,
  kReviewSpeed,  // The speed.
  kFont,         // A FontStyle.
};

struct Command {
  constexpr Command(Action action = Action::kNothing) : action(action) {}
  constexpr Command(Action action, auto value) : action(action), value(static_cast<int>(value)) {}

  Action action;
  int value = 0;  // As said beside the action.
};

}  // namespace magnifier
