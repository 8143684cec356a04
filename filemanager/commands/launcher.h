// The commands that hand the user over to another program: a DOS command, the editor, the viewer,
// the user's own batch files.
#pragma once

#include "filemanager/commands/outcome.h"
#include "filemanager/panels/panels.h"

namespace filemanager {

class Launcher {
 public:
  Launcher(const Console& console, platform::Files& files, ManagerState& state,
           const Panels& panels)
      : console_(console), files_(files), state_(state), panels_(panels) {}

  Outcome RunCapturedCommand();
  Outcome RunCommand();
  Outcome ViewOutput();
  Outcome RunUserBatch(int number);
  Outcome EditFile();
  Outcome EditNamedFile();

 private:
  // Empty when the user gave none.
  std::string AskCommand();
  void DeleteOutput();
  // Says so when there is none.
  bool HasFolder(std::string_view path);

  Console console_;
  platform::Files& files_;
  ManagerState& state_;
  const Panels& panels_;
};

}  // namespace filemanager
