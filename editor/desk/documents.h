// The way of texts between the windows and the disk. Every load and save of a window goes through
// here, and here are the rules that keep a file from being overwritten by mistake.
#pragma once

#include <string>
#include <string_view>

#include "editor/desk/text_window.h"
#include "editor/files/param_file.h"
#include "editor/files/text_files.h"
#include "editor/ui/console.h"
#include "editor/ui/dialogs.h"
#include "platform/api/files.h"

namespace editor {

class Documents {
 public:
  enum class Opened { kNothing, kWithTrouble, kWhole };

  Documents(Console& console, platform::Files& files, TextWindows& windows, ParamFile& params)
      : console_(console), files_(files), windows_(windows), params_(params) {}

  // Gives the window the file, as far as it can be read, and the usual format. False when anything
  // had to be reported.
  bool LoadWindowFile(TextWindow& window, const FileName& name);
  // For a file that the user has chosen. One that is too large is split, and the window gets the
  // list of the pieces; one that cannot be read leaves the window as it is.
  Opened OpenChosenFile(TextWindow& window, const FileName& name);
  void UseUsualFormat(LineStore& text) const;

  // Keeps the old file as a backup. Saving under the window's own name makes its text unchanged.
  [[nodiscard]] bool Save(TextWindow& window, const FileName& name);
  // Goes on asking until the text is saved or the user says no.
  void SaveIfChanged(TextWindow& window, bool without_asking);

  [[nodiscard]] bool WriteWorkCopy(TextWindow& window);
  void DeleteWorkCopy(const FileName& name);
  // For when the machine closes and nobody can be asked: even a text without a name gets a copy.
  void Rescue(TextWindow& window);
  // Beside the file; for a text without a name, where Rescue puts it.
  std::string WorkCopyPath(const TextWindow& window) const;

  // What is typed into a field that was opened with the window's own name.
  FileName NameFor(const TextWindow& window, std::string_view typed) const;
  Answer AskName(const Prompt& prompt, std::string_view value);
  void ReportShortage(Room room);

 private:
  // Whether writing or deleting a backup or working copy of this name would hit a text's own file.
  bool IsWindowFile(std::string_view path) const;
  void ReportLoad(const LoadResult& result, const FileName& name);
  bool Split(TextWindow& window, bool cut_reported);

  Console& console_;
  platform::Files& files_;
  TextWindows& windows_;
  ParamFile& params_;
};

}  // namespace editor
