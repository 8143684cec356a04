// The user's own copy of the shipped files, which is drive C:.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/machine/drives/unrecorded_release.h"

namespace platform {

struct FillReport {
  // All that was missing or out of date could be put there.
  bool complete = true;
  // The files, as DOS paths on C:, that the user has changed and of which another version now
  // ships. Each is named once for each new version.
  std::vector<std::string> kept;
};

// Brings the system folder up to the build's share/ tree, comparing names case-blind: copies what
// it lacks, and replaces each file that is still as the host put it there (C:\TALK\SHIPPED.LST
// remembers that) but is no longer what ships. A file that the user changed is never touched, and
// a file appears or is replaced whole or not at all. A drive without that record was filled by a
// talkdesk that kept none, and `unrecorded` says what that one put there.
FillReport FillSystemFolder(const std::filesystem::path& share_dir,
                            const std::filesystem::path& system_folder,
                            const ShippedManifest& unrecorded = LastUnrecordedRelease());

}  // namespace platform
