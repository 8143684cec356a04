// Reads the settings from RQ.CFG and RQ.INI, puts them into force and writes them back.
#pragma once

#include <vector>

#include "platform/api/process.h"
#include "viewer/document/line_decoder.h"
#include "viewer/text/error_messages.h"
#include "viewer/ui/ui.h"

namespace viewer {

class Configuration {
 public:
  Configuration(const Ui& ui, platform::Files& files, LineDecoder& decoder,
                ViewerSettings& settings)
      : ui_(ui), files_(files), decoder_(decoder), settings_(settings) {}

  // What is missing or wrong is reported and keeps its default.
  void ReadConfig(const platform::Process& process);
  // Most settings are read where they are used; this is for those that are not.
  void ApplySettings();
  void WriteConfig();
  void AskAndWriteConfig();

 private:
  struct Problem {
    Error error;
    base::DosError cause = base::DosError::kNone;  // Of a file that did not open.
  };
  std::vector<Problem> ReadFiles(ViewerSettings& stored);

  Ui ui_;
  platform::Files& files_;
  LineDecoder& decoder_;
  ViewerSettings& settings_;
};

}  // namespace viewer
