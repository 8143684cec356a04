/*
 * Runs the window in one loop that waits for SDL events, passes input to the caller's handler and
 * then redraws. Show and ShowPicture only leave a sight in the mailbox, and Stop only sets a flag;
 * they wake the loop with an SDL user event. All drawing therefore stays on the thread that is in
 * Run, as do picture_, exposed_ and pointer_.
 */
#include "platform/host/window/window_front_end.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <utility>
#include <variant>

#include "platform/host/mailbox.h"
#include "platform/host/window/canvas.h"
#include "platform/host/window/key_places.h"
#include "platform/painter/painter.h"

namespace platform {
namespace {

Position CellAt(int x, int y) {
  // Cells count from 1, so x from 0 to kCellWidth - 1 is column 1. The clamp keeps a pointer
  // beyond the picture's edge on the nearest cell.
  return {std::clamp(x / kCellWidth + 1, 1, kScreenColumns),
          std::clamp(y / kCellHeight + 1, 1, kScreenRows)};
}

MouseButtons ButtonOf(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: return kLeftButton;
    case SDL_BUTTON_RIGHT: return kRightButton;
    case SDL_BUTTON_MIDDLE: return kMiddleButton;
    // Zero stands for no button, and OnButton then reports at most a move.
    default: return 0;
  }
}

// The text screen, or a resident's picture.
using Sight = std::variant<Frame, std::unique_ptr<Picture>>;

Picture PictureOf(const Sight& sight) {
  const Frame* const frame = std::get_if<Frame>(&sight);
  return frame ? Paint(*frame) : *std::get<std::unique_ptr<Picture>>(sight);
}

class WindowFrontEnd final : public FrontEnd {
 public:
  explicit WindowFrontEnd(std::unique_ptr<Canvas> canvas) : canvas_(std::move(canvas)) {}

  void Run(const InputHandler& on_input) override {
    SDL_Event event;
    while (!stopped_ && SDL_WaitEvent(&event)) {
      // All the input first: drawing can wait, a key cannot.
      do {
        Handle(event, on_input);
      } while (SDL_PollEvent(&event));
      Redraw();
    }
  }

  void Show(const Frame& frame) override {
    if (mailbox_.Put(frame)) Wake();
  }

  bool CanShowPictures() const override { return true; }

  void ShowPicture(const Picture& picture) override {
    // The loop draws later, so it gets a copy and the caller may change its own picture at once.
    if (mailbox_.Put(std::make_unique<Picture>(picture))) Wake();
  }

  void Stop() override {
    // The flag must be set before the wake: the other way round, the loop could wake, find it
    // still false and go back to sleep.
    stopped_ = true;
    Wake();
  }

 private:
  static void Wake() {
    // Handle has no case for this event; it serves only to end SDL_WaitEvent, so that Redraw runs
    // and stopped_ is read again.
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
  }

  void Redraw() {
    const std::optional<Sight> sight = mailbox_.Take();
    // The picture is kept, because an uncovered window must be drawn again without a new sight.
    if (sight) picture_ = PictureOf(*sight);
    // The exchange stands first so that it runs even when there is a new sight; otherwise the flag
    // would stay set and cause a second drawing.
    if (std::exchange(exposed_, false) || sight) canvas_->Draw(picture_);
  }

  void Handle(const SDL_Event& event, const InputHandler& on_input) {
    switch (event.type) {
      case SDL_KEYDOWN:
      case SDL_KEYUP: return OnKey(event.key, on_input);
      case SDL_MOUSEMOTION: return OnPointer(CellAt(event.motion.x, event.motion.y), on_input);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: return OnButton(event.button, on_input);
      case SDL_WINDOWEVENT: return OnWindowChange(event.window, on_input);
      // This only passes on the request. The loop goes on until Stop is called.
      case SDL_QUIT: return on_input(CloseRequest{});
    }
  }

  // Desktops claim Alt with the function keys, which the programs need, so the keyboard is grabbed
  // while Alt is held. Only then: the volume keys must go on working, and Alt+Tab must lead out.
  void OnKey(const SDL_KeyboardEvent& key, const InputHandler& on_input) {
    const std::optional<KeyPlace> place = PlaceOf(key.keysym.scancode);
    if (!place) return;
    const bool down = key.state == SDL_PRESSED, alt_held = key.keysym.mod & KMOD_ALT;
    if (down && alt_held && place == place::kTab) return canvas_->Minimise();
    on_input(KeyChange{*place, down});
    // SDL has already counted this very key in the modifiers, so pressing Alt grabs the keyboard,
    // and releasing it lets go unless the other Alt is still held.
    if (place == place::kLeftAlt || place == place::kRightAlt) canvas_->GrabKeyboard(alt_held);
  }

  void OnPointer(Position cell, const InputHandler& on_input) {
    // Movement within one cell is not reported. The first movement always is, since pointer_
    // starts empty.
    if (std::exchange(pointer_, cell) != cell) on_input(MouseMoved{cell});
  }

  void OnButton(const SDL_MouseButtonEvent& change, const InputHandler& on_input) {
    // The cell goes first, so the handler knows where the button changed.
    OnPointer(CellAt(change.x, change.y), on_input);
    if (const MouseButtons button = ButtonOf(change.button)) {
      on_input(MouseButtonChange{button, change.state == SDL_PRESSED});
    }
  }

  void OnWindowChange(const SDL_WindowEvent& change, const InputHandler& on_input) {
    switch (change.event) {
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED: exposed_ = true; break;
      case SDL_WINDOWEVENT_FOCUS_LOST: on_input(FocusLost{}); break;
    }
  }

  std::unique_ptr<Canvas> canvas_;
  Mailbox<Sight> mailbox_;
  std::atomic<bool> stopped_ = false;
  Picture picture_;
  bool exposed_ = true;
  std::optional<Position> pointer_;
};

}  // namespace

std::unique_ptr<FrontEnd> OpenWindowFrontEnd() {
  std::unique_ptr<Canvas> canvas = Canvas::Open();
  return canvas ? std::make_unique<WindowFrontEnd>(std::move(canvas)) : nullptr;
}

}  // namespace platform
