// Writes the document or its block, as it is shown, to a file or to the printer.
#pragma once

#include <string>

#include "base/text_lines.h"
#include "viewer/dialogs/file_questions.h"
#include "viewer/document/doc_window.h"

namespace viewer {

class TextExport {
 public:
  TextExport(const Ui& ui, platform::Files& files, FileQuestions& questions)
      : ui_(ui), files_(files), questions_(questions) {}

  void WriteDocument(DocWindow& window);
  void WriteBlock(DocWindow& window);
  // The printer's errors are not reported.
  void PrintDocument(DocWindow& window);
  void PrintBlock(DocWindow& window);

 private:
  struct Lines {
    const DocWindow& window;
    LineNumber first;
    LineNumber last;
    bool click = false;  // After each line written.
  };

  static Lines BlockOf(const DocWindow& window);
  // False when the user has cancelled it or has been told that it failed.
  bool AskAndWrite(const Lines& lines, Question question, HelpTopic help, std::string& last_answer);
  // The file is changed wholly or not at all.
  base::DosError WriteFile(const Lines& lines, const std::string& path, WriteMode mode);
  bool CopyOldText(const std::string& path, base::LineWriter& writer);
  base::DosError WriteLines(const Lines& lines, base::LineWriter& writer);
  void PrintLines(const Lines& lines);

  Ui ui_;
  platform::Files& files_;
  FileQuestions& questions_;
  std::string last_document_file_;
  std::string last_block_file_;
};

}  // namespace viewer
