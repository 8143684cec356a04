/*
 * Drives the magnifier from two entrances: the machine's ticks, and command tails handed to
 * Receive. A due tick first runs the waiting hot key's command, which may hold the application in
 * a menu or mode, and then updates the picture. Commands change only settings_ and layout_, and
 * the update shows the result. Forgetting the cursor is how a command makes that update bring the
 * cursor back into view.
 */
#include "magnifier/magnifier.h"

#include "magnifier/modes/popup_menu.h"
#include "magnifier/modes/review.h"
#include "magnifier/modes/window_modes.h"
#include "magnifier/start/resident_message.h"

namespace magnifier {

// The layout, settings and keys are declared before the display and the dialogue, because the
// constructors of those two take them.
Magnifier::Magnifier(const platform::Services& machine)
    : files_(machine.files),
      residence_(machine.residence),
      display_(machine.screen, machine.residence, layout_, settings_.look),
      dialogue_(machine, keys_, display_) {}

ParseOutcome Magnifier::ApplyParameters(std::string_view command_tail) {
  const int period_before = settings_.UpdatePeriod;
  const ParseOutcome outcome = ParseParameters(command_tail, files_, settings_, layout_);
  // A new period is counted from its start; an unchanged one keeps the ticks counted so far.
  if (settings_.UpdatePeriod != period_before) tick_count_ = 0;
  return outcome;
}

void Magnifier::Update() {
  if (settings_.MagnifierOff) return display_.ShowText();
  display_.CopyScreen();
  // Tracking may move the source, so it must come before the picture is shown.
  UpdateCursor();
  display_.Show();
}

void Magnifier::Tick() {
  // With a period of 3, two ticks return here and the third does the work.
  if (++tick_count_ < settings_.UpdatePeriod) return;
  tick_count_ = 0;
  if (const std::optional<Command> command = keys_.TakeCommand()) {
    // Lives to the end of this block, so keys pressed during the command go to it, and hot keys
    // work again before the update below.
    const KeyFilter::Capture capture(keys_);
    display_.CopyScreen();
    RunCommand(*command);
  }
  Update();
}

std::string Magnifier::Receive(std::string_view command_tail) {
  if (AsksToUnload(command_tail)) {
    residence_.Leave();
    return EncodeOutcome({});
  }
  const ParseOutcome outcome = ApplyParameters(command_tail);
  Update();
  return EncodeOutcome(outcome);
}

void Magnifier::RunCommand(Command command) {
  // KeyFilter tests this when the key is pressed; here it is tested again when the command runs.
  if (settings_.MagnifierOff && command.action != Action::kZoomOn) return;
  const int value = command.value;
  switch (command.action) {
    case Action::kNothing: return;
    case Action::kZoomOn: return ZoomOnOrMenu();
    case Action::kZoomOff: settings_.MagnifierOff = true; return;
    case Action::kSplit: return Split(static_cast<SplitMode>(value));
    case Action::kFactor: return SetFactor(value);
    case Action::kStepFactor: return SetFactor(layout_.Factor() + value);
    // The value must be an arrow or jump key, as in kHotKeyCommands, or there is no motion to
    // take.
    case Action::kScroll: return ScrollCommand(*MotionOf(static_cast<Scan>(value)));
    case Action::kMoveMode: return RunMoveMode(layout_, dialogue_);
    case Action::kViewMode: return RunViewMode(layout_, dialogue_);
    case Action::kTracking: return ToggleTracking();
    case Action::kCentering: return ToggleCentering();
    case Action::kScreenReview:
      return RunReview(ReviewKind::kScreen, layout_.Factor(), settings_, dialogue_);
    case Action::kLineReview:
      return RunReview(ReviewKind::kLine, layout_.Factor(), settings_, dialogue_);
    case Action::kReviewSpeed:
      if (value != settings_.ReviewSpeed) settings_.ChooseReviewSpeed(value);
      return;
    case Action::kFont: settings_.look.font_style = static_cast<FontStyle>(value); return;
  }
}

void Magnifier::ZoomOnOrMenu() {
  // When magnification was off, this call only turns it on; the menu needs a second one.
  if (std::exchange(settings_.MagnifierOff, false)) return;
  if (const auto chosen = RunPopupMenu(settings_, layout_, dialogue_)) RunCommand(*chosen);
}

void Magnifier::Split(SplitMode mode) {
  if (mode != SplitMode::kWhole) return RunSplitMode(mode, layout_, dialogue_);
  if (layout_.Split() == SplitMode::kWhole) return;
  layout_.Unsplit();
  ForgetCursor();
}

void Magnifier::SetFactor(int factor) {
  // A refused factor, such as one step beyond kGreatestFactor, leaves the cursor remembered and
  // the source where it is.
  if (layout_.SetFactor(factor)) ForgetCursor();
}

// Unlike the modes' jumps, these leave out a cut cell, so that no text is skipped.
void Magnifier::ScrollCommand(Motion motion) {
  // In a window 80 cells wide at factor 3, 26 cells are whole, so a jump moves by 26 and the cut
  // one comes up again.
  layout_.MoveSource(motion.axis,
                     motion.direction * (motion.jump ? layout_.WholeCells(motion.axis) : 1));
}

void Magnifier::ToggleTracking() {
  settings_.TrackingOn = !settings_.TrackingOn;
  if (settings_.TrackingOn) ForgetCursor();
}

// Centering works only through tracking, so turning it on turns tracking on too. Turning it off
// leaves tracking as it is.
void Magnifier::ToggleCentering() {
  settings_.CenteringOn = !settings_.CenteringOn;
  if (!settings_.CenteringOn) return;
  settings_.TrackingOn = true;
  ForgetCursor();
}

void Magnifier::UpdateCursor() {
  const std::optional<Point> cursor = display_.Cursor();
  // Compares the old cell with the new one and stores the new one even while tracking is off.
  // After ForgetCursor a visible cursor differs from the empty value, and so counts as moved.
  const bool moved = std::exchange(cursor_cell_, cursor) != cursor;
  if (moved && cursor && settings_.TrackingOn) layout_.TrackCursor(*cursor, settings_.CenteringOn);
}

}  // namespace magnifier
