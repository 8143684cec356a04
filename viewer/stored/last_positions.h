// RQ.LPS: where the user stopped reading each document.
#pragma once

#include <string_view>

#include "platform/api/files.h"
#include "viewer/text/strings.h"

namespace viewer {

struct TextPosition {
  bool operator==(const TextPosition&) const = default;

  LineNumber line = 1;
  int column = 1;
};

// The start of the text for a document that has no record.
TextPosition LookUpLastPosition(platform::Files& files, std::string_view document);
// The start of the text needs no record. A failure leaves the file as it was.
void StoreLastPosition(platform::Files& files, std::string_view document, TextPosition position);

}  // namespace viewer
