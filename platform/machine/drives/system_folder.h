// The user's own copy of the shipped files, which is drive C:.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/machine/drives/unrecorded_release.h"

namespace platform {

// A file that the user has changed, of which another version now ships.
struct KeptFile {
  std::string dos_path;  // On C:.
  std::filesystem::path new_version;

  bool operator==(const KeptFile&) const = default;
};

struct FillReport {
  // All that was missing or out of date could be put there.
  bool complete = true;
  // Each is named once for each new version.
  std::vector<KeptFile> kept;
};

// Brings the system folder up to the build's share/ tree, comparing names case-blind: copies what
// it lacks, and replaces each file that is still as the host put it there (C:\TALK\SHIPPED.LST
// remembers that) but is no longer what ships. A file that the user changed is never touched, and
// a file appears or is replaced whole or not at all. A file that the programs write back is the
// user's state from the moment it is there. A drive without that record was filled by a talkdesk
// that kept none, and `unrecorded` says what that one put there.
FillReport FillSystemFolder(const std::filesystem::path& share_dir,
                            const std::filesystem::path& system_folder,
                            const ShippedManifest& unrecorded = LastUnrecordedRelease());

}  // namespace platform
