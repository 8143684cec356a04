// The switches of the command line, and the messages about them.
#pragma once

#include <string>
#include <string_view>

#include "magnifier/settings.h"
#include "platform/api/files.h"

namespace magnifier {

enum class ErrorCode {
  kNone,
  kSwitch,
  kSplitSize,
  kZoom,
  kFactor,
  kWindow,
  kReview,
  kFont,
  kKeysFile,
  kKeysLine,
  kColour,
  kUnload,
  kPeriod,
  kVideo,
  kBehaviour,
};

struct ParseOutcome {
  ErrorCode code = ErrorCode::kNone;
  int ErrorLine = 0;  // Of the keys file.
};

// The switches act in their order, up to the first wrong one. When all are good, magnification is
// on, or off after /ZO.
ParseOutcome ParseParameters(std::string_view text, platform::Files& files, Settings& settings,
                             Layout& layout);

// Whole lines for the console.
std::string ParameterReport(ParseOutcome outcome);

}  // namespace magnifier
