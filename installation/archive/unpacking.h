// Extracting an archive into the current directory.
#pragma once

#include <string>

#include "installation/jobs/dialogue.h"

namespace installation {

struct UnpackOrder {
  std::string archive;  // Or its first volume.
  std::string mask;
  bool keeps_paths = false;
};

// Nothing is written outside the current directory, whatever the archive holds: no path may climb,
// and none is followed through a symbolic link. False when something failed, which the user has
// been told.
bool Unpack(const UnpackOrder& order, platform::Files& files, Dialogue& dialogue);

}  // namespace installation
