// What Dulmar's command line asks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/api/files.h"

namespace dulmar {

// The words themselves, or for "SOURCE DIRECTORY /M2" whether to replace the file of that name in
// the directory. Nothing when there are no words, or no such file.
std::optional<std::string> QuestionOf(const std::vector<std::string>& words,
                                      platform::Files& files);

}  // namespace dulmar
