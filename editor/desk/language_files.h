// Loading a language's pair of files into the voice.
#pragma once

#include <string>

#include "editor/speech/speech.h"
#include "platform/api/files.h"
#include "platform/api/screen.h"

namespace editor {

class LanguageFiles {
 public:
  LanguageFiles(platform::Files& files, platform::Screen& screen, Speech& speech)
      : files_(files), screen_(screen), speech_(speech) {}

  // A pair in the editor's own directory, unless it is the one that was chosen last.
  void Choose(const std::string& name);
  // `path` has no extension. Missing rules leave the old ones; missing names leave none.
  void Load(const std::string& path);

 private:
  void Complain(std::string_view text);

  platform::Files& files_;
  platform::Screen& screen_;
  Speech& speech_;
  std::string chosen_;
};

}  // namespace editor
