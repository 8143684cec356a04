// Makes a text fit for the speech driver: abbreviations are spelled, symbols are named or become
// pauses, Latin letters are transcribed, and Ukrainian ones are written as Russian sounds.
#pragma once

#include <string>
#include <string_view>

namespace tutor {

// Takes any bytes, and gives at most 255.
std::string Normalise(std::string_view text);

// Ukrainian in the Russian letters that sound most like it.
std::string RespellUkrainian(std::string_view text);

}  // namespace tutor
