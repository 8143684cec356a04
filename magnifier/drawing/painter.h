// Draws a scene.
#pragma once

#include "magnifier/drawing/scene.h"

namespace magnifier {

platform::Picture PaintScene(const Scene& scene);

}  // namespace magnifier
