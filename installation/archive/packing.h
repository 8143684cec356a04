// Adding files to an archive, or moving them into it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "installation/jobs/dialogue.h"

namespace installation {

struct PackOrder {
  std::string archive;
  std::vector<std::string> patterns;
  bool recursive = false;
  bool moves = false;
  std::optional<std::int64_t> volume_size;
};

// The archive is written anew beside the old one and takes its place in one step; only then is
// anything deleted. False when not all was done, which the user has been told.
bool Pack(const PackOrder& order, platform::Files& files, Dialogue& dialogue);

}  // namespace installation
