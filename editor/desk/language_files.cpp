/*
 * Reads a language's rules and key names into the voice, each on its own, so that trouble with one
 * file does not stop the other. A missing file is spoken of; one that does not load is reported on
 * the screen.
 */
#include "editor/desk/language_files.h"

#include "base/code_page.h"
#include "editor/ui/pane.h"
#include "platform/api/process.h"

namespace editor {

void LanguageFiles::Choose(const std::string& name) {
  if (name == chosen_) return;
  // Noted before loading, so a name whose files failed is not tried again until another is chosen.
  chosen_ = name;
  Load(std::string(platform::kProgramDir) + name);
}

void LanguageFiles::Load(const std::string& path) {
  Language& language = speech_.language;
  if (const auto rules = files_.ReadAll(path + ".rul"); !rules) {
    speech_.SayMessage("Нет файла транскрибций"_cp);
  } else if (!language.rules.LoadRules(*rules)) {
    Complain("Переполнение Syns"_cp);
  }
  if (const auto names = files_.ReadAll(path + ".key"); !names) {
    language.names = {};
    speech_.SayMessage("Нет файла названий служебных клавиш"_cp);
  } else if (!language.names.LoadKeyNames(*names)) {
    Complain("Ошибка в коде или переполнение NamKey"_cp);
  }
}

void LanguageFiles::Complain(std::string_view text) {
  screen_.PutText({30, 24}, text, TextFrame().WindowAttr);
}

}  // namespace editor
