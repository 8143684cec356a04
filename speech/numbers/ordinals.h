// An ordinal number. Only its last word changes, so what comes before stays in digits for the
// driver: 2005 is "2000 пя+тый". The template is described in numbers.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace speech {

// Nothing for a silent template.
std::optional<std::string> OrdinalPhrase(std::int32_t value, std::string_view ordinal_template);

}  // namespace speech
