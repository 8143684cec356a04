/*
 * Does the file work around a rule table: loads line lists, creates the output and sends a text
 * through the rules. Rewrite takes files that are already open, so the check for clashing names
 * has to happen earlier, in CreateOutput.
 */
#include "texttools/rewriting/rewriting.h"

#include "base/text_lines.h"

namespace texttools {

using platform::Failed;
using platform::OpenMode;

std::optional<std::vector<std::string>> LoadLineList(platform::Files& files,
                                                     std::string_view path) {
  const platform::OpenFile file = files.Open(path, OpenMode::kRead);
  if (!file) return std::nullopt;
  base::LineReader reader(**file);
  std::vector<std::string> lines;
  while (const std::optional<std::string_view> line = reader.Next()) {
    if (const std::string_view text = base::TrimRight(*line); !text.empty()) {
      lines.emplace_back(text);
    }
  }
  // The loop ends in the same way at the end of the file and at a read error; only the reader's
  // error tells a whole list from a cut one.
  if (Failed(reader.Error())) return std::nullopt;
  return lines;
}

platform::OpenFile CreateOutput(platform::Files& files, std::string_view output,
                                std::string_view input, std::string_view table) {
  // Has to come before the Open below, because kCreate would already have emptied the file.
  if (files.SameFile(output, input) || files.SameFile(output, table)) {
    return platform::DosError::kAccessDenied;
  }
  return files.Open(output, OpenMode::kCreate);
}

RewriteResult Rewrite(base::ByteSource& input, platform::File& output, const RuleTable& table,
                      const RewriteOptions& options, platform::Sound& sound) {
  base::LineReader reader(input);
  base::LineWriter writer(output);
  std::string line;
  std::int64_t empty_lines = 0;
  for (std::int64_t done = 0; !Failed(writer.Error()); ++done) {
    const std::optional<std::string_view> next = reader.Next();
    if (!next) break;
    line = options.trim_lines ? base::TrimRight(*next) : *next;
    // Counted before the rules apply, so a line that the rules empty does not count as empty.
    empty_lines = line.empty() ? empty_lines + 1 : 0;
    table.Apply(line);
    // With a limit of 1, three empty lines in a row count 1, 2, 3 and only the first is written.
    // Without a limit the count is compared with itself, and the line passes.
    if (empty_lines <= options.max_empty_lines.value_or(empty_lines)) writer.WriteLine(line);
    if (done > 0 && done % options.lines_per_beep == 0) sound.PlayBeside(options.beep);
  }
  // A write failure takes precedence: the reader's error is looked at only when the output was
  // flushed and closed without one.
  if (Failed(writer.Flush()) || Failed(output.Close())) return RewriteResult::kWriteFailed;
  return Failed(reader.Error()) ? RewriteResult::kReadFailed : RewriteResult::kDone;
}

}  // namespace texttools
