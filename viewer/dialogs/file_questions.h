// The questions about files. In each, a name with "*" or "?" opens the file dialog, and Esc is
// answered with "отмена".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/dialogs/file_dialog.h"
#include "viewer/dialogs/history_line.h"

namespace viewer {

enum class WriteMode { kCreate, kOverwrite, kAppend };

class FileQuestions {
 public:
  FileQuestions(const WidgetKit& kit, platform::Files& files)
      : kit_(kit), files_(files), dialog_(kit, files) {}

  // Existing files; none after Esc.
  std::vector<std::string> AskFilesToOpen();
  // Any name. `last_answer` is offered while the question has no history.
  std::optional<std::string> AskFileName(Question question, HelpTopic help,
                                         std::string_view last_answer);
  // A file that can be read, or a blank for none. The question starts with the setting's present
  // value.
  std::optional<std::string> AskSettingFile(Question question, HelpTopic help,
                                            std::string_view present);
  // Any name. A mask means the current directory, and Esc in the dialog returns to the question.
  std::optional<std::string> AskBookmarkFile(Question question, std::string_view suggestion);

  // Asks only when the file exists.
  std::optional<WriteMode> AskWriteMode(std::string_view path);

 private:
  // The files that a typed answer stands for; none asks again.
  using Resolver = std::function<FileChoice(const std::string& typed)>;

  HistoryLine NameLine(Question question);
  std::vector<std::string> Ask(HistoryLine& line, HelpTopic help, const Resolver& resolve);
  std::optional<std::string> AskOne(HistoryLine& line, HelpTopic help, const Resolver& resolve);
  FileChoice Resolve(const std::string& typed);

  const WidgetKit& kit_;
  platform::Files& files_;
  FileDialog dialog_;
};

}  // namespace viewer
