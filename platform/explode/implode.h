// Packs what Explode unpacks. It serves the build, so it is simple rather than fast.
#pragma once

#include <string>
#include <string_view>

#include "platform/explode/format.h"

namespace platform::implode {

std::string Implode(std::string_view bytes, Literals literals = Literals::kPlain,
                    int low_bits = kMostLowBits);

}  // namespace platform::implode
