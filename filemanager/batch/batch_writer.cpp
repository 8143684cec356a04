/*
 * Builds a labelled batch in lines_, numbering the items so that the check ending an item can jump
 * back to that item's own label. The head comes first, since it writes label M1, and the tail
 * last, since it holds the MErrEnd that abandon checks jump to.
 */
#include "filemanager/batch/batch_writer.h"

#include "base/code_page.h"
#include "base/text.h"
#include "filemanager/state/program_files.h"

namespace filemanager {

void BatchWriter::WriteBatchHead() {
  lines_.insert(lines_.end(), {"CLS", ProgramDrive(), "CD " + BareProgramDir()});
  WriteItemLabel();
}

void BatchWriter::WriteShortHead() {
  WriteBatchLine("CLS");
  WriteItemLabel();
}

void BatchWriter::WriteRetryChecks() {
  // `if errorlevel 1` is also true for 2, so the abandon check must come first, or an abandoned
  // item would run again.
  WriteAbandonCheck();
  WriteBatchLine("if errorlevel 1 goto M" + std::to_string(item_));
  WriteItemLabel();
}

void BatchWriter::WriteAbandonCheck() { WriteBatchLine("if errorlevel 2 goto MErrEnd"); }

void BatchWriter::WriteItemLabel() { WriteBatchLine(":M" + std::to_string(++item_)); }

ExitRequest BatchWriter::WriteBatchTail(std::string_view message, ExitCode code,
                                        std::string_view origdir) {
  lines_.insert(lines_.end(), {"goto MEndOK", ":MErrEnd"});
  if (!message.empty()) WriteBatchLine("Varnesh "_cp + message);
  lines_.insert(lines_.end(), {"goto MEnd", ":MEndOK"});
  if (UsesMarks(code)) WriteBatchLine("Varnesh ГОТОВО!"_cp);
  lines_.insert(lines_.end(), {":MEnd", "CD "_cp + origdir, ""});
  return {.batch = lines_, .code = code, .on_program_drive = true};
}

std::string BareProgramDir() { return std::string(base::TrimRight(platform::kProgramDir, "\\")); }

}  // namespace filemanager
