// Turns a Word 97 document into plain code page text. The document's structure is not interpreted:
// the text is the run of 16-bit characters at the place where Word itself puts it.
#pragma once

#include <cstdint>

#include "base/byte_streams.h"

namespace viewer {

char WideToCp866(std::uint16_t code);

// Paragraphs are wrapped near `line_length` characters, or not at all when it is 0. After an error
// of either stream, which is returned, `text` holds what could be converted.
base::DosError ConvertWord97(base::ByteSource& document, base::ByteSink& text, int line_length);

}  // namespace viewer
