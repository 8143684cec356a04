// A desktop window that shows a picture, scaled to fit.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/api/picture.h"

namespace platform {

// SDL reports the mouse over it in the picture's pixels, whatever the window's size.
class Canvas {
 public:
  // Null when there is no desktop.
  static std::unique_ptr<Canvas> Open();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas();

  void Draw(const Picture& picture);

  // While this is on, the desktop's own shortcuts come to the window instead.
  void GrabKeyboard(bool grabbed);
  void Minimise();

 private:
  Canvas() = default;
  bool Create();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
};

}  // namespace platform
