// The dialogs of the settings menu. What they accept is in force at once, and reaches the files
// when the settings are saved.
#pragma once

#include <vector>

#include "viewer/commands/configuration.h"
#include "viewer/dialogs/room_check.h"
#include "viewer/preferences/form.h"

namespace viewer {

class SettingsDialogs {
 public:
  SettingsDialogs(const WidgetKit& kit, platform::Files& files, const MemoryGauge& memory,
                  Configuration& configuration, ViewerSettings& settings)
      : kit_(kit),
        files_(files),
        memory_(memory),
        configuration_(configuration),
        settings_(settings) {}

  // These two are lists, and give the key that closed them.
  Key GeneralMenu();
  Key AlarmDialog();

  void InterfaceDialog();
  void BookmarkDialog();
  void SpeechDialog();
  void ReadingDialog();
  void SoundDialog();
  void StartupDialog();
  void ViewDialog();

 private:
  void MemoryDialog();
  void GeneralDialog();
  void SwitchDialog(const Rect& frame, HelpTopic help, std::vector<CheckBox> boxes);
  void EditAlarm(AlarmRecord& alarm, std::string_view title);
  Key EditTempo(const Form& form);
  Key EditUserTable(const Form& form, const Field& field, std::string& name);

  void Accept();

  const WidgetKit& kit_;
  platform::Files& files_;
  const MemoryGauge& memory_;
  Configuration& configuration_;
  ViewerSettings& settings_;
};

}  // namespace viewer
