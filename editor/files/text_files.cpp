/*
 * Moves text between files and a LineStore. Reading goes through one resumable reader that unifies
 * line ends, cuts the bytes into lines and stops when the store is full. Saving builds all the
 * bytes in memory and hands them over in a single call. Splitting alternates the two: it fills the
 * store, writes the head of it as a piece, deletes that head and fills up again behind the lines
 * that stayed.
 */
#include "editor/files/text_files.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <utility>

#include "base/dos_path.h"
#include "base/text_lines.h"
#include "editor/files/file_name.h"

namespace editor {
namespace {

using base::Failed;

constexpr int kFullPieceLines = 1700;
constexpr int kFullPieceCharacters = 54400;
constexpr int kParagraphColumn = 5;

// Lets a bare CR end a line too, by turning every line end into one LF.
class LineFeedSource final : public base::ByteSource {
 public:
  explicit LineFeedSource(base::ByteSource& source) : source_(source) {}

  base::Result<std::size_t> Read(std::span<char> buffer) override {
    std::size_t kept = 0;
    // A read may bring nothing but the LF of a CR LF pair whose CR came in the read before.
    // Returning 0 for it would look like the end of the file, so it reads on.
    while (kept == 0) {
      const base::Result<std::size_t> count = source_.Read(buffer);
      if (!count || *count == 0) return count;
      for (const char c : buffer.first(*count)) {
        // The exchange must run for each character, since it also records whether this one was a
        // CR; the flag is a member so that a pair split between two reads still counts as one line
        // end. Writing into the same buffer works because `kept` never overtakes the reading
        // position.
        if (std::exchange(after_return_, c == '\r') && c == '\n') continue;
        buffer[kept++] = c == '\r' ? '\n' : c;
      }
    }
    return kept;
  }

 private:
  base::ByteSource& source_;
  bool after_return_ = false;
};

class TextReader {
 public:
  explicit TextReader(base::ByteSource& file) : source_(file), lines_(source_) {}

  // Appends lines until the file ends or the text is full. The line that did not fit comes first
  // in the next call.
  LoadResult Fill(LineStore& text) {
    // A line left over from a full store is tried again before a new one is read. It is a view, so
    // nothing may be read from `lines_` until it has been appended.
    for (line_ = line_ ? line_ : lines_.Next(); line_; line_ = lines_.Next()) {
      switch (text.AppendLine(*line_)) {
        case Room::kNoLines: return {LoadStatus::kNoLines, line_cut_};
        case Room::kNoCharacters: return {LoadStatus::kNoCharacters, line_cut_};
        case Room::kEnough: break;
      }
      // Blanks at the end do not count as lost text. The flag gathers over all calls, so a later
      // piece still reports an earlier cut.
      line_cut_ |= lines_.WasCut() || Length(base::TrimRight(*line_)) > kMaxLineLength;
    }
    return {Failed(lines_.Error()) ? LoadStatus::kUnreadable : LoadStatus::kLoaded, line_cut_};
  }

 private:
  LineFeedSource source_;
  base::LineReader lines_;
  std::optional<std::string_view> line_;
  bool line_cut_ = false;
};

platform::OpenFile OpenText(platform::Files& files, std::string_view path) {
  // A name that begins with a dot is refused without touching the disk. LoadTextFile then reports
  // it as unreadable if such a file exists, and as missing if not.
  if (base::FileNameOf(path).starts_with('.')) return DosError::kAccessDenied;
  return files.Open(path, platform::OpenMode::kRead);
}

std::string Bytes(const LineStore& text, int lines) {
  std::string bytes;
  for (int line = 1; line <= lines; ++line) {
    bytes.append(ClosedForm(text.LineText(line))).append(base::kLineEnd);
  }
  return bytes;
}

// How many lines go into the next piece: all of them, unless that would leave no room to edit.
int PieceLength(const LineStore& text) {
  const int count = text.Count();
  // Where the text of the last line begins, counted from 1 in the stored characters; its
  // indentation is not part of that text.
  const int last_start = text.StoredCharacters() - Length(base::TrimLeft(text.LineText(count))) + 1;
  if (count <= kFullPieceLines && last_start <= kFullPieceCharacters) return count;

  const auto starts_paragraph = [](std::string_view line) {
    return TextStartColumn(line) >= kParagraphColumn;
  };
  for (const auto is_border : {&IsBlank, +starts_paragraph}) {
    for (int line = count * 4 / 5; line < count; ++line) {
      if (is_border(text.LineText(line))) return line - 1;
    }
  }
  return count - 1;
}

}  // namespace

LoadResult LoadTextFile(platform::Files& files, std::string_view path, LineStore& text) {
  const platform::OpenFile file = OpenText(files, path);
  if (!file) return {files.Find(path) ? LoadStatus::kUnreadable : LoadStatus::kMissing};
  return TextReader(**file).Fill(text);
}

DosError SaveTextFile(platform::Files& files, const LineStore& text, std::string_view path,
                      std::string_view backup_path) {
  return files.Save(path, Bytes(text, text.Count()), backup_path);
}

DosError AppendTextFile(platform::Files& files, const LineStore& text, std::string_view path) {
  if (!files.Find(path)) return SaveTextFile(files, text, path);
  // The old contents are read whole and saved again with the new lines behind them, so a failed
  // read returns before anything is written.
  const base::Result<std::string> old =
      files.ReadAll(path, std::numeric_limits<std::size_t>::max());
  if (!old) return old.Error();
  // Behind an end-of-file mark the new lines would never be read.
  std::string bytes(base::TrimRight(*old, {&base::kEndOfFileMark, 1}));
  // An unfinished last line is closed first, or the first new line would be joined to it. An empty
  // file needs no such line end.
  if (!bytes.empty() && !bytes.ends_with('\n')) bytes += base::kLineEnd;
  return files.Save(path, bytes + Bytes(text, text.Count()));
}

SplitResult SplitLargeFile(platform::Files& files, std::string_view path,
                           const std::function<void(int piece, bool kept)>& done) {
  const platform::OpenFile file = OpenText(files, path);
  if (!file) return {SplitResult::kUnreadable};
  TextReader reader(**file);
  LineStore text;
  std::set<std::string> names;
  for (SplitResult result;;) {
    const LoadResult read = reader.Fill(text);
    if (read.NotRead()) return {SplitResult::kUnreadable, result.pieces};
    result.line_cut = read.line_cut;

    const std::string piece = PieceName(path, result.pieces + 1);
    const int length = PieceLength(text);
    const std::string bytes = Bytes(text, length);
    // Checked before the disk is touched: a name that comes up twice would meet the split's own
    // earlier piece, and one that means the source would meet the file being read.
    if (!names.insert(piece).second || IsSameFile(files, piece, path)) {
      return {.status = SplitResult::kPieceFailed, .pieces = result.pieces, .name_taken = true};
    }
    bool kept = false;
    if (files.Find(piece)) {
      // One byte more than the piece is enough to tell a longer file from an equal one: for a
      // piece of 100 bytes, at most 101 are needed.
      const base::Result<std::string> old = files.ReadAll(piece, bytes.size() + 1);
      if (!old) {
        return {.status = SplitResult::kPieceFailed, .pieces = result.pieces, .error = old.Error()};
      }
      kept = *old != bytes;
    } else if (const DosError error = files.Save(piece, bytes); Failed(error)) {
      return {.status = SplitResult::kPieceFailed, .pieces = result.pieces, .error = error};
    }
    // A piece that was there already is counted too, so the numbering of the names goes on past
    // it.
    done(++result.pieces, kept);
    if (length == text.Count()) return result;
    text.DeleteLines(1, length);
  }
}

}  // namespace editor
