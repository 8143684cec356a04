// Any bytes as a dBASE table and as a text: nothing is read out of bounds, and what comes out is in
// proportion to what went in.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "viewer/document/dbf_table.h"
#include "viewer/document/text_scan.h"
#include "viewer/text/code_pages.h"
#include "viewer/text/line_filters.h"
#include "viewer/text/pieces.h"

namespace viewer {
namespace {

using base::DosError;

// The bytes are borrowed and must outlive the file. A read is cut to what remains after the
// offset, so at the end it returns 0; writing is refused.
class MemoryFile final : public platform::File {
 public:
  explicit MemoryFile(std::string_view bytes) : bytes_(bytes) {}

  base::Result<std::size_t> Read(std::span<char> buffer) override {
    return bytes_.substr(offset_).copy(buffer.data(), buffer.size());
  }
  DosError Seek(std::int64_t offset) override {
    offset_ = offset;
    return DosError::kNone;
  }
  base::Result<std::int64_t> Size() override { return std::ssize(bytes_); }
  DosError Write(std::string_view) override { return DosError::kAccessDenied; }
  DosError Truncate() override { return DosError::kAccessDenied; }
  DosError Close() override { return DosError::kNone; }

 private:
  std::string_view bytes_;
  std::size_t offset_ = 0;
};

// Unlike assert, abort also stops a build made with NDEBUG, and the fuzzer records it as a crash.
void Require(bool holds) {
  if (!holds) std::abort();
}

void TryTable(std::string_view bytes) {
  DbfTable table(BufferedFile(std::make_unique<MemoryFile>(bytes)));
  Require(table.LineCount() >= 0 && table.LineCount() <= std::ssize(bytes));
  do {
    for (const LineNumber line : {LineNumber{1}, table.LineCount(), table.LineCount() + 1}) {
      Require(table.GetLine(line).size() <= kMaxLineLength);
    }
  } while (table.MoveField(Direction::kForward));
  Require(table.ReadFaults() == 0);
}

void TryText(std::string_view bytes) {
  PieceJoiner joiner(true);
  // TakeLine must shorten the bytes on each pass, or the loop would not end.
  while (!bytes.empty()) {
    std::string line = DecodeQuotedPrintable(std::string(TakeLine(bytes)));
    DetectCodePage(line);
    ExpandTabs(line);
    Require(line.size() <= kMaxLineLength);
    for (const Piece& piece : joiner.AddLine(line))
      Require(piece.text.size() <= 2 * kMaxLineLength);
  }
}

}  // namespace
}  // namespace viewer

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A copy is needed because two bytes change below. They are the high bytes of the dBASE header
  // and record lengths, so both lengths become 255 at most.
  std::string bytes(reinterpret_cast<const char*>(data), size);
  viewer::TryText(bytes);
  viewer::TryTable(bytes);
  // With a short header and short records there are some of both.
  if (size > 11) bytes[9] = bytes[11] = 0;
  viewer::TryTable(bytes);
  return 0;
}
