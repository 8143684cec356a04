// Whether a file that the user has named can be read, and why not. Every file that the viewer
// reads at the user's request is checked here, so that a refusal is always heard.
#pragma once

#include <string_view>

#include "base/code_page.h"
#include "platform/api/files.h"

namespace viewer {

// A file that is not there, rather than one that may not be read.
constexpr bool IsMissing(base::DosError error) {
  return error == base::DosError::kFileNotFound || error == base::DosError::kPathNotFound;
}

// A file that is there but may not be read.
constexpr bool IsUnreadable(base::DosError error) {
  return base::Failed(error) && !IsMissing(error);
}

// kNone when the file is there and opens for reading. A directory cannot be read as a file.
base::DosError ReadingError(platform::Files& files, std::string_view path);

// Said of a file that is there but cannot be read, whatever it was wanted for.
inline constexpr base::Literal kNoAccessWords = "Нет досту+па"_cp;

// Why a file could not be written, as the other programs say it; empty where the error does not
// tell.
constexpr std::string_view WhyNotWritten(base::DosError error) {
  switch (error) {
    case base::DosError::kWriteFault: return "нет ме+ста на ди+ске"_cp;
    case base::DosError::kAccessDenied: return "нет пра+ва за+писи"_cp;
    case base::DosError::kFileNotFound:
    case base::DosError::kPathNotFound: return "нет тако+го катало+га"_cp;
    case base::DosError::kBadDrive: return "нет тако+го ди+ска"_cp;
    default: return {};
  }
}

}  // namespace viewer
