// A number and its noun in the genitive, all in words. The template is described in numbers.h.
#pragma once

#include <string>
#include <string_view>

namespace speech {

// 5 with R"(м \фа+йл\а\ов)" gives "пяти+  фа+йлов ". It reaches up to the trillions.
std::string GenitiveWords(double value, std::string_view genitive_template);

}  // namespace speech
