// What the host finds on the Linux computer around it.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/machine/drives/dos_files.h"

namespace platform {

// The drives that were asked for, or the usual three, and always the system folder as C:, which is
// made when it is missing. Throws StartError.
DriveRoots ChooseDrives(DriveRoots asked);

// The folder of the host's executable, where the programs are too.
std::filesystem::path ProgramsFolder();
std::filesystem::path ShippedFilesFolder();

std::int32_t AvailableMemory();

}  // namespace platform
