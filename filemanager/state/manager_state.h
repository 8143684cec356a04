// Where the user was. The manager ends for every action and is started again after it, so this
// record is saved at the end of each run and read at the start of the next.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/api/files.h"

namespace filemanager {

// Values of StateCode that ask the next reading of the directory to announce it.
inline constexpr int kAnnounceName = 32;
inline constexpr int kAnnouncePath = 33;
inline constexpr int kAnnounced = 0;

inline constexpr int kSlowestRate = 120;
inline constexpr std::size_t kMaxFileNameLength = 12;
inline constexpr std::string_view kAllFilesMask = "*.*";
// Line 1 of a panel is its header.
inline constexpr int kFirstItemLine = 2;

struct ManagerState {
  // For a directory that has just been entered.
  void PutCursorsOnTop();
  bool operator==(const ManagerState&) const = default;

  // The exit code of the last run, or a request for an announcement.
  int StateCode = kAnnouncePath;
  int FilesLine = kFirstItemLine;
  int DirsLine = kFirstItemLine;
  int MenuLine = 1;
  int SizeMenuLine = 1;
  int SpeechRate = 16;
  // The two cursor lines. A reading looks for these names before it falls back on the numbers.
  std::string FileName;
  std::string DirName;
  // Without a final "\", so a root is "C:".
  std::string CurrentDir;
  std::string Mask{kAllFilesMask};
  bool DirsActive = true;
  bool SavedSpeechOn = true;

  std::string DirHistory;
  std::string CommandHistory;
  std::string EditHistory;
  std::string NewDirHistory;
  std::string MaskHistory;
  std::string ArchiveHistory;
  std::string RenameHistory;
};

std::string EncodeState(const ManagerState& state);
// Nothing unless the record is whole and its values can be used.
std::optional<ManagerState> DecodeState(std::string_view record);

platform::DosError SaveManagerState(platform::Files& files, const ManagerState& state);
// The saved state, or else that of a first start in the current directory.
ManagerState LoadManagerState(platform::Files& files);

// The current directory in the form of CurrentDir, and back in the form that can be entered.
std::string CurrentDirOf(const platform::Files& files);
std::string EnterablePath(std::string_view directory);

}  // namespace filemanager
