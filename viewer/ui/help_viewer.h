// Shows and reads the topics of the help file.
#pragma once

#include <cstddef>

#include "viewer/help/file/help_file.h"
#include "viewer/ui/ui.h"

namespace viewer {

// The numbers of the topics in RQ.HLP that the program opens by itself.
enum class HelpTopic {
  kProgram = 1,
  kMenuBar,
  kFileMenu,
  kReadMenu,
  kBlockMenu,
  kBookmarkMenu,
  kSearchMenu,
  kWindowMenu,
  kSettingsMenu,
  kHelpMenu,
  kGeneralMenu,
  kKeys,
  kFileName,
  kFileDialog,
  kStatistics,
  kBookmarkList,
  kBookmarkFunctions,
  kBookmarkName,
  kSearch,
  kGoToLine,
  kWindowList,
  kMoveResize,
  kViewSettings,
  kMemorySettings,
  kGeneralSettings,
  kInterfaceSettings,
  kBookmarkSettings,
  kSpeechSettings,
  kReadingSettings,
  kSoundSettings,
  kAlarmList,
  kWriteBlock,
  kAlarm = 35,
  kDictionary,
  kReplacementFile,
  kUserTable = 39,
};

class HelpViewer {
 public:
  explicit HelpViewer(const Ui& ui) : ui_(ui) {}

  void Open(platform::Files& files);
  // Does nothing when there is no such topic, and says so when the help file cannot be read.
  void ShowHelpTopic(HelpTopic topic);

 private:
  // Each of these gives the index of the line that is current afterwards.
  std::size_t Handle(const KeyEvent& event, const HelpPage& page, std::size_t line);
  std::size_t ReadToEnd(const HelpPage& page, std::size_t line);
  void DrawLines(const HelpPage& page, std::size_t first);

  Ui ui_;
  HelpFile file_;
  bool unreadable_ = false;  // The help file is there but cannot be read.
};

}  // namespace viewer
