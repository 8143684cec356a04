// Everything that the user can set, under the names of the RQ.INI keys and with its defaults.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/screen.h"
#include "viewer/text/code_pages.h"

namespace viewer {

// High and Low are both ordinary memory, but only Low is tested for room before it is used.
enum class MemoryKind { kHigh, kLow, kDisk };
// What ends a word: any delimiter, or only a blank.
enum class WordMode { kWord, kInterval };

inline constexpr int kVoiceCount = 4;
inline constexpr int kSlowestTempo = 150;
inline constexpr int kShortestWordLine = 24;
inline constexpr int kLongestWordLine = 250;
inline constexpr std::size_t kMaxDirectoryLength = 128;
inline constexpr std::size_t kMaxFileNameLength = 80;

struct SearchOptions {
  bool forward = true;
  bool case_matters = false;
  bool from_edge = true;  // From the first or the last line instead of the current one.
  bool anywhere = true;   // Not only at the start of a line.
  bool say_place = false;
};

struct AlarmRecord {
  static constexpr std::size_t kTimeLength = 5;

  bool Active = false;
  std::string AlarmTime;  // HH:MM
  bool Permanent = true;  // Ringing does not disarm it.
  std::string AlarmMessage;
};

// A time of day as an alarm keeps it, "09:05", from hours and minutes of one or two digits each,
// parted by ":" or "." ("9:05", "09.05", "9:5"); nothing for any other text.
std::optional<std::string> AlarmTimeOf(std::string_view typed);

struct ColourTable {
  platform::Attribute Message = 0x17;
  platform::Attribute Text = 0x1F;
  platform::Attribute Frame = 0x1F;
  platform::Attribute Title = 0x1F;
  platform::Attribute Mark = 0x1E;
  platform::Attribute Time = 0x1D;
  platform::Attribute MenuActItem = 0xB8;
  platform::Attribute MenuNoactItem = 0x70;
  platform::Attribute MenuFrame = 0x70;
  platform::Attribute MenuTitle = 0x70;

  // No key sets these.
  static constexpr platform::Attribute kCurrentChoice = 0x1F;
  static constexpr platform::Attribute kOtherChoice = 0x17;
  static constexpr platform::Attribute kBoxText = 0x1F;
  static constexpr platform::Attribute kCurrentButton = 0xB8;
  static constexpr platform::Attribute kOtherButton = 0x07;
};

struct ViewerSettings {
  // RQ.CFG
  SearchOptions Search;
  std::array<AlarmRecord, 10> Alarms;

  // [GENERAL]
  MemoryKind InvokedMemory = MemoryKind::kLow;
  std::string Temp_Directory;  // With its closing backslash.
  bool CycleObj = true;
  bool AutoSave = true;
  bool Tab = true;
  bool ExitConfirm = true;
  bool Latin2Russ = false;
  bool NoStop = false;
  std::array<std::int32_t, 2> Jump = {100, 500};  // With Ctrl, and with Shift.
  bool Exact_Time = true;
  bool Change_Frag = false;
  std::string ChFrag_File;
  WordMode Local = WordMode::kWord;

  // [INTERFACE]
  bool Clock = true;
  bool Mouse = true;
  bool Cursor = false;
  bool PerCent = true;
  bool Coords = true;
  bool FreeMemory = true;
  bool ShowCode = true;  // The key Code of this section.

  // [BOOK-MARK]
  bool Global = false;
  bool ShowLine = false;
  bool Auto_Add = true;

  // [SINTEZIZER]
  bool Talk = true;
  int Dictor = 0;
  std::string VoiceDirectory;  // Only kept: the driver's voices need no files.
  int Temp = 0;                // The tempo; larger is slower.

  // [READING]
  bool EmptyLine = false;
  bool Indent = false;
  bool FirstWord = false;
  bool Line = false;
  bool ReadSpaceBar = true;
  bool Symbols = false;
  bool WinByWin = false;
  bool Capital = false;
  std::array<int, 2> AOS = {0, 0};  // The first and the last column of the silence zone.
  int Empty_Delay = 5;              // In timer ticks.

  // [SOUND]
  bool Status = true;
  bool EmptyBell = false;
  bool BellOfEnd = true;
  bool Separate_Win = true;
  bool LoadSound = true;

  // [STARTUP]
  bool Indent_Control = true;
  bool DBF_Control = true;
  bool Arc_Control = true;
  bool Html_Control = true;
  bool ShowLink = false;
  bool Doc_Control = true;
  int Word97_StLen = 72;
  bool ShowProcess = false;
  bool Old_Posit = true;
  bool AutoDetect_Code = true;

  // [LANGUAGE]
  bool Lat_Language = false;  // German instead of English.
  bool Cyr_Language = false;  // Ukrainian instead of Russian.

  // [OUTLOOK]
  CodePage Code = CodePage::kNormal;
  std::string User_Decode;
  bool Q_Printable = false;

  // [COLORS]
  ColourTable Colours;
};

using Switch = bool ViewerSettings::*;

// There is no user's code page without a user's table. True when Code had to be changed.
bool DropMissingUserCodePage(ViewerSettings& settings);
// An armed alarm whose time is no time of day would never ring. Gives the numbers, from 1, of
// those it disarms.
std::vector<int> DisarmUnreadableAlarms(ViewerSettings& settings);
// The file name of the user's table, for a label.
std::string_view UserTableName(const ViewerSettings& settings);

}  // namespace viewer
