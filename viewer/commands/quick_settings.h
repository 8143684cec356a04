// The settings that have keys of their own. Each change is spoken.
#pragma once

#include <string_view>

#include "viewer/commands/configuration.h"
#include "viewer/dialogs/file_questions.h"
#include "viewer/document/doc_window.h"

namespace viewer {

class QuickSettings {
 public:
  QuickSettings(const Ui& ui, Configuration& configuration, FileQuestions& questions,
                LineDecoder& decoder, ViewerSettings& settings)
      : ui_(ui),
        configuration_(configuration),
        questions_(questions),
        decoder_(decoder),
        settings_(settings) {}

  // One of the switches that this class has words for.
  void Toggle(Switch setting);
  void ToggleTalk();
  void ToggleReplacements();

  // A key that is already waiting, as when the tempo key is held, runs the tempo to its limit.
  void TempoFaster() { ChangeTempo(-1); }
  void TempoSlower() { ChangeTempo(1); }

  // A quick series of F8 steps on without speaking; any other key within it is lost.
  void CycleCodePage(DocWindow& window);
  void ChooseUserTable();
  void ChooseReplacementFile();

 private:
  void ChangeTempo(int direction);
  void SwitchReplacementsOff();

  Ui ui_;
  Configuration& configuration_;
  FileQuestions& questions_;
  LineDecoder& decoder_;
  ViewerSettings& settings_;
};

}  // namespace viewer
