// The files that the manager keeps beside itself.
#pragma once

#include <string>
#include <string_view>

#include "platform/api/process.h"

namespace filemanager {

inline constexpr std::string_view kStateFile = "ZL_VANT.prm";
inline constexpr std::string_view kBatchFile = "ZL_VANT.BAT";
inline constexpr std::string_view kMarksFile = "ZL_VANT.LST";
// The marks that the last operation used up.
inline constexpr std::string_view kUsedMarksFile = "ZL_VANT.LS1";
inline constexpr std::string_view kOutputFile = "LIST";
// What the archiver is to take.
inline constexpr std::string_view kFileListFile = "F$";
inline constexpr std::string_view kDirectoryListFile = "D$";

inline std::string InProgramDir(std::string_view name) {
  return std::string(platform::kProgramDir).append(name);
}
// "C:".
inline std::string ProgramDrive() { return std::string(platform::kProgramDir.substr(0, 2)); }

}  // namespace filemanager
