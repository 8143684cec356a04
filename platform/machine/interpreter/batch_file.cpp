/*
 * Holds a batch file in memory as lines and hands out its commands in turn, with next_ as the
 * place of execution. GoTo moves that place, and Stop puts it past the last line so that
 * NextCommand gives nothing.
 */
#include "platform/machine/interpreter/batch_file.h"

#include <algorithm>

#include "base/letters.h"
#include "base/text_lines.h"
#include "platform/machine/interpreter/command_line.h"

namespace platform {
namespace {

constexpr std::size_t kMaxBatchSize = 16 << 20;

std::string_view LabelName(std::string_view text) {
  text = base::TrimLeft(text, " \t:");
  return TakeWord(text);
}

}  // namespace

Result<BatchFile> BatchFile::Load(Files& files, std::string_view path, std::string_view name,
                                  std::string_view command_tail) {
  // Asking for one byte over the limit tells a file of exactly that size from a longer one, which
  // is refused.
  const Result<std::string> text = files.ReadAll(path, kMaxBatchSize + 1);
  if (!text) return text.Error();
  if (text->size() > kMaxBatchSize) return DosError::kReadFault;
  BatchFile batch;
  batch.lines_ = base::SplitLines(*text, kMaxBatchSize);
  // NextCommand and GoTo know a label by a colon in first place, so an indented one needs its
  // blanks gone.
  for (std::string& line : batch.lines_) line.erase(0, line.size() - SkipBlanks(line).size());
  batch.arguments_ = base::SplitAtBlanks(command_tail);
  batch.arguments_.emplace(batch.arguments_.begin(), name);
  return batch;
}

std::optional<std::string> BatchFile::NextCommand() {
  while (next_ < lines_.size()) {
    const std::string& line = lines_[next_++];
    if (!line.empty() && !line.starts_with(':')) return line;
  }
  return std::nullopt;
}

bool BatchFile::GoTo(std::string_view label) {
  label = LabelName(label);
  const auto found = std::ranges::find_if(lines_, [&](const std::string& line) {
    return line.starts_with(':') && base::EqualIgnoringCase(LabelName(line), label);
  });
  // A line with a bare colon has an empty name, which an empty label would otherwise match.
  if (label.empty() || found == lines_.end()) return false;
  // This is the label's own line, which NextCommand then skips.
  next_ = found - lines_.begin();
  return true;
}

}  // namespace platform
