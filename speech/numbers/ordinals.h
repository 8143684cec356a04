// An ordinal number. Only its last word changes, so what comes before stays in digits for the
// driver: 2005 is "2000 пя+тый". The template is described in numbers.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "speech/numbers/wording.h"

namespace speech {

Wording OrdinalWording(std::int32_t value, std::string_view ordinal_template);

}  // namespace speech
