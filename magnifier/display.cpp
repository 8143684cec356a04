/*
 * Paints a scene only if it differs from the last one shown; ShowText() forgets that one, so the
 * next Show() paints again.
 */
#include "magnifier/display.h"

#include "magnifier/drawing/painter.h"

namespace magnifier {

void Display::Show(const Overlay& overlay) {
  Scene scene = {copy_, layout_, look_, overlay};
  if (shown_ == scene) return;
  residence_.ShowPicture(PaintScene(scene));
  shown_ = std::move(scene);
}

void Display::ShowText() {
  shown_.reset();
  residence_.ShowText();
}

}  // namespace magnifier
