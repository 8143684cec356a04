// The screen, keyboard, mouse and clock over the shared state: the same code in the host, in a
// program's own process and in a test.
#pragma once

#include "platform/api/services.h"
#include "platform/machine/shared/shared_state.h"

namespace platform {

// The two calls of these devices that take time, which only the machine itself can answer.
class Waits {
 public:
  virtual ~Waits() = default;
  virtual bool WaitForInput(std::optional<Instant> deadline) = 0;
  virtual void Sleep(Duration duration) = 0;
};

// The mouse pointer is not in this frame: VisibleFrame draws it into a copy, so a program never
// reads back a cell with the pointer's colours.
class SharedScreen final : public Screen {
 public:
  explicit SharedScreen(Frame& frame) : frame_(frame) {}

  // A position off the screen reads as a default cell, and Put drops it, so neither indexes
  // outside the frame.
  Cell At(Position at) const override { return IsOnScreen(at) ? frame_.At(at) : Cell{}; }
  void Put(Position at, Cell cell) override {
    if (IsOnScreen(at)) frame_.At(at) = cell;
  }
  Position Cursor() const override { return frame_.cursor; }
  void MoveCursor(Position to) override { frame_.cursor = to; }
  CursorShape Shape() const override { return frame_.cursor_shape; }
  void SetCursorShape(CursorShape shape) override { frame_.cursor_shape = shape; }

 private:
  Frame& frame_;
};

class SharedKeyboard final : public Keyboard {
 public:
  // Looking at keys and taking them goes straight to the shared buffer; only waiting goes through
  // `waits`.
  SharedKeyboard(SharedState& state, Waits& waits) : state_(state), waits_(waits) {}

  std::optional<KeyPress> PeekKey() const override { return state_.keys.Peek(); }
  std::optional<KeyPress> TakeKey() override { return state_.keys.Take(); }
  ShiftFlags Flags() const override { return {state_.shift_flags}; }
  bool WaitForInput(std::optional<Instant> deadline = std::nullopt) override {
    return waits_.WaitForInput(deadline);
  }

 private:
  SharedState& state_;
  Waits& waits_;
};

class SharedMouse final : public Mouse {
 public:
  explicit SharedMouse(MouseState& state) : state_(state) {}

  // Leaves `held` as it is: a button that is down stays down, and only the presses kept so far are
  // forgotten. Positions count from 1, so {1, 1} is the top left cell.
  void Reset() override {
    ShowPointer(false);
    MoveTo({1, 1});
    state_.presses = 0;
  }
  void ShowPointer(bool shown) override { state_.pointer_shown = shown; }
  Position Where() const override { return {state_.column, state_.row}; }
  void MoveTo(Position to) override {
    state_.column = to.column;
    state_.row = to.row;
  }
  // The exchange reads and clears in one atomic step, so a press stored meanwhile by the other
  // side is not wiped unseen. A second call without a new press gives 0.
  MouseButtons TakePresses() override { return state_.presses.exchange(0); }
  MouseButtons Held() const override { return state_.held; }

 private:
  MouseState& state_;
};

class SharedClock final : public Clock {
 public:
  // The time base is const here: this clock reads the time but cannot move it, and leaves sleeping
  // to `waits`.
  SharedClock(const TimeBase& time, Waits& waits) : time_(time), waits_(waits) {}

  Instant Now() const override { return time_.Now(); }
  DateTime LocalTime() const override { return time_.LocalTime(); }
  void Sleep(Duration duration) override {
    // A zero or negative duration returns at once, without a call to `waits`.
    if (duration > Duration::zero()) waits_.Sleep(duration);
  }

 private:
  const TimeBase& time_;
  Waits& waits_;
};

// The devices keep references into `state` and to `waits`, so both must outlive this object.
struct SharedDevices {
  SharedDevices(SharedState& state, Waits& waits)
      : screen(state.frame), keyboard(state, waits), mouse(state.mouse), clock(state.time, waits) {}

  // The caller brings the services that have no shared state here, in the order that the list
  // below expects.
  Services With(SpeechDriver& speech, Sound& sound, Files& files, Process& process,
                Residence& residence) {
    return {screen, keyboard, mouse, speech, sound, clock, files, process, residence};
  }

  SharedScreen screen;
  SharedKeyboard keyboard;
  SharedMouse mouse;
  SharedClock clock;
};

}  // namespace platform
