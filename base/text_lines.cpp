/*
 * Cuts a byte source into lines and gathers written lines into blocks. The reader's `unread_` is a
 * view into `block_`, so Refill may overwrite the block only once that view is empty, and a line
 * is put together in `line_` from as many blocks as it spans.
 */
#include "base/text_lines.h"

namespace base {
namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

}  // namespace

LineReader::LineReader(ByteSource& source, std::size_t max_length)
    : source_(source), max_length_(max_length), block_(kBlockSize, '\0') {}

std::optional<std::string_view> LineReader::Next() {
  // Asked before a line begins, so a final line end is not followed by an extra empty line.
  if (unread_.empty() && !Refill()) return std::nullopt;
  line_.clear();
  std::size_t length = 0;
  bool ends_in_return = false;
  for (bool ended = false; !ended && (!unread_.empty() || Refill());) {
    const std::string_view piece = unread_.substr(0, unread_.find('\n'));
    ended = piece.size() < unread_.size();
    // Takes the LF along with the piece when one was found.
    unread_.remove_prefix(piece.size() + ended);
    line_.append(piece.substr(0, max_length_ - line_.size()));
    length += piece.size();
    // An empty piece keeps the earlier answer, for the case where CR ended one block and LF begins
    // the next.
    if (!piece.empty()) ends_in_return = piece.back() == '\r';
  }
  if (Failed(error_)) return std::nullopt;
  length -= ends_in_return;
  was_cut_ = length > max_length_;
  // Drops a CR that was stored: with a limit of 3, "ab\r" has a length of 2 here. For a cut line
  // the count exceeds what is stored and changes nothing.
  return std::string_view(line_).substr(0, length);
}

bool LineReader::Refill() {
  if (at_end_) return false;
  const Result<std::size_t> count = source_.Read(block_);
  error_ = count.Error();
  const std::string_view bytes(block_.data(), count ? *count : 0);
  unread_ = bytes.substr(0, bytes.find(kEndOfFileMark));
  // An end mark makes `unread_` shorter than the bytes read, and a failed read leaves no bytes;
  // both end the reading for good.
  at_end_ = bytes.empty() || unread_.size() < bytes.size();
  return !unread_.empty();
}

void LineWriter::Write(std::string_view text) {
  block_ += text;
  if (block_.size() >= kBlockSize) error_ = Flush();
}

void LineWriter::WriteLine(std::string_view line) {
  block_ += line;
  Write(kLineEnd);
}

DosError LineWriter::Flush() {
  if (!Failed(error_) && !block_.empty()) error_ = sink_.Write(block_);
  // Cleared after a failure too, so output that can no longer be written does not pile up in
  // memory.
  block_.clear();
  return error_;
}

std::vector<std::string> SplitLines(std::string_view bytes, std::size_t max_length) {
  StringSource source(bytes);
  LineReader reader(source, max_length);
  std::vector<std::string> lines;
  while (const auto line = reader.Next()) lines.emplace_back(*line);
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes.append(line).append(kLineEnd);
  return bytes;
}

}  // namespace base
