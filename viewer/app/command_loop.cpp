/*
 * Draws the screen, takes one key or click, runs its command and begins again, until Leave sets
 * leaving_. Keys go through the key tables and clicks through a small table here, but both ways
 * check CanRun first, so a command that needs a window does nothing in an empty slot. A signal
 * tells the user by ear that the text is back.
 */
#include "viewer/app/command_loop.h"

#include "viewer/ui/boxes.h"

namespace viewer {
namespace {

using platform::kLeftButton;
using platform::kMiddleButton;
using platform::kRightButton;

constexpr platform::Duration kPrefixBeepInterval = MoreThanTicks(3);
constexpr platform::Duration kFirstScrollDelay = MoreThanTicks(7);
constexpr platform::Duration kScrollInterval = MoreThanTicks(1);

struct ClickBinding {
  platform::MouseButtons key;
  Command single;
  Command twice;
};

constexpr ClickBinding kClicks[] = {
    {kLeftButton, Do<&LineSpeaker::ReadLine>, Do<&ContinuousReader::ReadAllWindows>},
    {kMiddleButton, Do<&HelpCommands::Show, HelpTopic::kProgram>, Do<&HelpCommands::HelpContents>},
    {kRightButton, Do<&CommandLoop::OpenMenuBar>, Do<&CommandLoop::Leave>},
};

}  // namespace

void CommandLoop::Run(bool start_reading) {
  if (start_reading) Execute(Do<&ContinuousReader::ReadAllWindows>);
  SignalEnd();
  while (!leaving_) {
    decoder_.RereadFiles();
    painter_.DrawScreen();
    HandleNextInput();
  }
}

void CommandLoop::HandleNextInput() {
  for (;;) {
    alarms_.AwaitUser();
    // Clicks go before keys; a wake-up with neither waits again without a redraw.
    if (const platform::MouseButtons button = ui_.input.TakeClicks()) return HandleClick(button);
    if (const std::optional<KeyEvent> key = ui_.input.TakeKey()) return HandleKey(MainKeys(), *key);
  }
}

void CommandLoop::HandleKey(std::span<const KeyBinding> table, const KeyEvent& event) {
  const KeyBinding* binding = FindRow(table, event);
  // Checked before the announcement, so that a command that cannot run is not announced.
  if (!binding || !binding->command.CanRun(groups_)) return;
  if (!binding->announcement.empty()) ui_.voice.Say(binding->announcement);
  binding->command.run(groups_);
  if (binding->signals_end) SignalEnd();
}

void CommandLoop::HandleClick(platform::MouseButtons button) {
  const ClickBinding* binding = platform::FindBinding(kClicks, button);
  if (!binding || ScrollWhileBothHeld(button)) return;
  const bool twice = ui_.input.AwaitSecondClick(button);
  Execute(twice ? binding->twice : binding->single);
  // Heard only when the user has refused to leave, as SignalEnd is silent once leaving_ is set.
  if (twice && button == kRightButton) SignalEnd();
}

// The button that went down first gives the direction. False when it was only a click.
bool CommandLoop::ScrollWhileBothHeld(platform::MouseButtons first) {
  bool scrolled = false;
  while (first != kMiddleButton && ui_.input.HeldButtons() && !ui_.input.KeyWaiting()) {
    if (ui_.input.HeldButtons() != (kLeftButton | kRightButton)) {
      ui_.input.AwaitChange();
      continue;
    }
    // Drops the click of the second button, or it would run a command of its own after the
    // scrolling.
    ui_.input.TakeClicks();
    Execute(first == kRightButton ? Do<&LineMoves::Step, Direction::kForward>
                                  : Do<&LineMoves::Step, Direction::kBackward>);
    painter_.DrawScreen();
    // The first wait is longer, 7 ticks against 1, so that a short press of both buttons makes a
    // single step.
    ui_.input.AwaitButtonChange(scrolled ? kScrollInterval : kFirstScrollDelay);
    scrolled = true;
  }
  return scrolled;
}

void CommandLoop::Execute(const Command& command) {
  if (command.CanRun(groups_)) command.run(groups_);
}

void CommandLoop::SignalEnd() {
  if (!leaving_) ui_.sounds.Play(Signal::kDone);
}

// The window is not used, but as a parameter it makes Do refuse the command in an empty slot.
void CommandLoop::BlockPrefix(DocWindow&) {
  while (!ui_.input.AwaitKey(kPrefixBeepInterval)) ui_.sounds.Play(EventSound::kAwaitingKey);
  HandleKey(BlockKeys(), ui_.input.ReadKey());
}

void CommandLoop::OpenMenuBar() {
  for (int signals = menu_bar_.Run(groups_); signals > 0; --signals) SignalEnd();
}

void CommandLoop::Leave() {
  leaving_ = !settings_.ExitConfirm || YesNoBox(ui_, "     Выйти из программы?     "_cp);
}

}  // namespace viewer
