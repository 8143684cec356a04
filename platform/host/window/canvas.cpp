/*
 * Opens an SDL window and paints pictures into it through a renderer and one streaming texture of
 * the picture's size. Open starts SDL's video, then Create makes the window, the renderer and the
 * texture, each of which needs the one before. If a step fails, Open returns null and the
 * destructor releases what was made.
 */
#include "platform/host/window/canvas.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace platform {
namespace {

constexpr const char* kTitle = "talkdesk";

// SDL's other drivers start even without a desktop, and show nothing or take over the console.
struct Desktop {
  const char* driver;
  const char* variable;
};
// Tried in this order, so Wayland is used only when DISPLAY is unset or the x11 driver does not
// start.
constexpr Desktop kDesktops[] = {{"x11", "DISPLAY"}, {"wayland", "WAYLAND_DISPLAY"}};

bool StartVideo() {
  // Without this hint SDL turns SIGINT and SIGTERM into quit events. The hints must be set before
  // the video starts.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  for (const auto& [driver, variable] : kDesktops) {
    if (std::getenv(variable) == nullptr) continue;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) continue;
    // The SDL_VIDEODRIVER environment variable outranks the hint, so another driver may have
    // started.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == driver) return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  return false;
}

// The largest whole scale that fits the desktop: its users want the letters large.
int StartingScale() {
  SDL_Rect desktop{};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // A desktop 3.4 pictures wide and 2.9 high gives 2. A smaller one, or a failed query that leaves
  // zeros, gives 1.
  return std::max(1, std::min(desktop.w / kPictureWidth, desktop.h / kPictureHeight));
}

}  // namespace

std::unique_ptr<Canvas> Canvas::Open() {
  if (!StartVideo()) return nullptr;
  // From here the canvas answers for the started video, which its destructor shuts down.
  std::unique_ptr<Canvas> canvas(new Canvas);
  return canvas->Create() ? std::move(canvas) : nullptr;
}

Canvas::~Canvas() {
  SDL_DestroyRenderer(renderer_);  // And its texture.
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Canvas::Create() {
  // Keys are wanted as they are, not through an input method.
  SDL_StopTextInput();
  const int scale = StartingScale();
  window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             scale * kPictureWidth, scale * kPictureHeight, SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) return false;
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) return false;
  SDL_RenderSetLogicalSize(renderer_, kPictureWidth, kPictureHeight);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                               kPictureWidth, kPictureHeight);
  return texture_ != nullptr;
}

void Canvas::Draw(const Picture& picture) {
  std::vector<std::uint32_t> rgb(picture.pixels.size());
  std::ranges::transform(picture.pixels, rgb.begin(), [](Colour colour) { return RgbOf(colour); });
  SDL_UpdateTexture(texture_, nullptr, rgb.data(), kPictureWidth * sizeof rgb[0]);
  // Blanks the margins that are left when the window's shape differs from the picture's.
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void Canvas::GrabKeyboard(bool grabbed) {
  SDL_SetWindowKeyboardGrab(window_, grabbed ? SDL_TRUE : SDL_FALSE);
}

void Canvas::Minimise() { SDL_MinimizeWindow(window_); }

}  // namespace platform
