// Turns an HTML page into plain text in one pass. The page's code page is left as it is.
#pragma once

#include "base/byte_streams.h"

namespace viewer {

// With `show_links` every link is numbered in the text and its address is listed at the end. After
// an error of either stream, which is returned, `text` holds what could be converted.
base::DosError ConvertHtml(base::ByteSource& page, base::ByteSink& text, bool show_links);

}  // namespace viewer
