// Keeps the machine's picture equal to the scene, and draws only when that has changed.
#pragma once

#include <optional>

#include "magnifier/drawing/scene.h"
#include "platform/api/residence.h"

namespace magnifier {

class Display {
 public:
  Display(const platform::Screen& screen, platform::Residence& residence, const Layout& layout,
          const Look& look)
      : screen_(screen), residence_(residence), layout_(layout), look_(look) {}

  // Until the next call the application's screen stands still in the picture.
  void CopyScreen() { copy_ = ScreenCopy::Of(screen_); }
  std::optional<Point> Cursor() const { return copy_.cursor; }

  void Show(const Overlay& overlay = {});
  void ShowText();

 private:
  const platform::Screen& screen_;
  platform::Residence& residence_;
  const Layout& layout_;
  const Look& look_;
  ScreenCopy copy_;
  std::optional<Scene> shown_;
};

}  // namespace magnifier
