/*
 * Sends a range of lines to a file or to the printer. Both file commands go through AskAndWrite,
 * which settles name and mode, turns down unsuitable targets and shows any error that WriteFile
 * returns. WriteFile builds a replacement for the target: the old text first when appending, then
 * the lines. Printing asks only for a yes and writes straight to the printer.
 */
#include "viewer/commands/text_export.h"

#include <tuple>

#include "viewer/sound/phrases.h"
#include "viewer/stored/file_access.h"
#include "viewer/ui/boxes.h"

namespace viewer {

void TextExport::WriteDocument(DocWindow& window) {
  if (AskAndWrite({window, 1, window.LineCount()}, Question::kDocumentFile, HelpTopic::kFileName,
                  last_document_file_)) {
    ui_.voice.Say("Запи+сано: "_cp + std::to_string(window.LineCount()) + " стро+к."_cp);
  }
}

void TextExport::WriteBlock(DocWindow& window) {
  if (!window.BlockMarked()) return SayBlockNotMarked(ui_.voice);
  const Lines block = BlockOf(window);
  if (AskAndWrite(block, Question::kBlockFile, HelpTopic::kWriteBlock, last_block_file_)) {
    SayLinesDone(ui_.voice, block.last - block.first + 1, R"(ж слово \запи+сан\а\о\о)"_cp);
  }
}

void TextExport::PrintDocument(DocWindow& window) {
  if (YesNoBox(ui_, "       Печатать весь текст?       "_cp)) {
    PrintLines({window, 1, window.LineCount()});
  }
}

void TextExport::PrintBlock(DocWindow& window) {
  if (!window.BlockMarked()) return SayBlockNotMarked(ui_.voice);
  if (YesNoBox(ui_, "       Печатать блок?       "_cp)) {
    PrintLines({window, window.BlockBegin, window.BlockEnd});
  }
}

// The marks may have been set beyond the end of the document.
TextExport::Lines TextExport::BlockOf(const DocWindow& window) {
  // With 100 lines, marks at 90 and 120 give 90 to 100. Marks at 110 and 120 give 101 to 100, an
  // empty range whose length comes out as 0 and not below it.
  const LineNumber count = window.LineCount();
  return {window, std::min(window.BlockBegin, count + 1), std::min(window.BlockEnd, count),
          /*click=*/true};
}

bool TextExport::AskAndWrite(const Lines& lines, Question question, HelpTopic help,
                             std::string& last_answer) {
  const std::optional<std::string> path = questions_.AskFileName(question, help, last_answer);
  if (!path) return false;
  // Kept before the mode is asked, so the name is offered next time even if this attempt is
  // cancelled or fails.
  last_answer = *path;
  const std::optional<WriteMode> mode = questions_.AskWriteMode(*path);
  if (!mode) return false;
  // The lines are added to what the file holds, so that must be read first.
  if (mode == WriteMode::kAppend && base::Failed(ReadingError(files_, *path))) {
    ui_.SayNoAccess();
    return false;
  }
  const DocumentPaths& own = lines.window.paths;
  // The lines are still being read from the open document while the target is written. Its source
  // and its file can be different paths, so both are compared. Only overwriting is refused, since
  // appending keeps the old text.
  if (mode == WriteMode::kOverwrite &&
      (files_.SameFile(*path, own.source) || files_.SameFile(*path, own.file))) {
    ShowError(ui_, Error::kCannotCreateFile, "э+то откры+тый докуме+нт"_cp);
    return false;
  }
  if (const base::DosError error = WriteFile(lines, *path, *mode); base::Failed(error)) {
    ShowError(ui_, Error::kCannotCreateFile, WhyNotWritten(error));
    return false;
  }
  if (mode == WriteMode::kCreate) ui_.voice.Say("Со+здан фа+йл "_cp + base::FileNameOf(*path));
  return true;
}

base::DosError TextExport::WriteFile(const Lines& lines, const std::string& path, WriteMode mode) {
  // The old file has to stay readable under its path until Close, because CopyOldText reads it
  // while the replacement is being written. Each failure returns before Close, so an incomplete
  // replacement is not completed.
  const platform::OpenFile file = files_.Replace(path);
  if (!file) return file.Error();
  base::LineWriter writer(**file);
  if (mode == WriteMode::kAppend && !CopyOldText(path, writer)) return base::DosError::kReadFault;
  if (const base::DosError error = WriteLines(lines, writer); base::Failed(error)) return error;
  return (*file)->Close();
}

bool TextExport::CopyOldText(const std::string& path, base::LineWriter& writer) {
  platform::OpenFile file = files_.Open(path, platform::OpenMode::kRead);
  if (!file) return false;
  BufferedFile old(std::move(*file));
  for (std::int64_t offset = 0; offset < old.Size(); offset += BufferedFile::kMaxPiece) {
    std::string_view piece = old.Read(offset, BufferedFile::kMaxPiece);
    // Behind an end-of-file mark the new lines would not be seen.
    if (offset + std::ssize(piece) == old.Size() && piece.ends_with(base::kEndOfFileMark)) {
      // Only a single mark at the very end is dropped. Marks further inside the old text are
      // copied as they are.
      piece.remove_suffix(1);
    }
    writer.Write(piece);
  }
  // Read returns no error of its own, so the count of faults is checked once after the last piece.
  return old.Faults() == 0;
}

base::DosError TextExport::WriteLines(const Lines& lines, base::LineWriter& writer) {
  Document& document = *lines.window.document;
  // GetLine reports no failure either, and the document may have had faults before. Only a count
  // that grows during this loop makes the result a read fault.
  const int faults = document.ReadFaults();
  for (LineNumber line = lines.first; line <= lines.last; ++line) {
    writer.WriteLine(document.GetLine(line));
    if (lines.click) ui_.sounds.Click(10000);
  }
  // Lines may still be in the writer's buffer, so success is known only after this. A write error
  // takes precedence over a read fault.
  if (const base::DosError error = writer.Flush(); base::Failed(error)) return error;
  return document.ReadFaults() == faults ? base::DosError::kNone : base::DosError::kReadFault;
}

void TextExport::PrintLines(const Lines& lines) {
  // PrintBlock passes its marks unclipped, so a block that reaches past the last line prints
  // nothing, and so does an empty document.
  if (lines.first > lines.last || lines.last > lines.window.LineCount()) return;
  const auto printer = files_.Open(platform::kPrinterName, platform::OpenMode::kAppend);
  if (!printer) return;
  base::LineWriter writer(**printer);
  for (LineNumber line = lines.first; line <= lines.last; ++line) {
    writer.WriteLine(lines.window.GetLine(line));
  }
  // Sends what is still buffered. The result is dropped on purpose, as printer errors are not
  // reported.
  std::ignore = writer.Flush();
}

}  // namespace viewer
