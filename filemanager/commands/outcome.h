// How a command ends.
#pragma once

#include <variant>

#include "base/code_page.h"
#include "base/result.h"
#include "filemanager/batch/batch_writer.h"

namespace filemanager {

// The panels go on as they are.
struct Stay {};
struct ReadAgain {};
// A file that the batch would need could not be written.
struct WriteFailure {
  base::DosError error;
};

using Outcome = std::variant<Stay, ReadAgain, ExitRequest, WriteFailure>;

inline constexpr auto kBadPathWords = "Неве+рный путь!"_cp;

}  // namespace filemanager
