/*
 * Stores lines in their read-back form and keeps a running total of their characters, against
 * which each new line is checked. AddBufferLine and Erase must change that total by the same
 * measure, StoredLength, or the capacity check drifts. Deleting also repairs the block and the
 * cursor column, while CursorLine is left to the caller. Searching folds case and skips a line's
 * leading blanks before it compares.
 */
#include "filemanager/lists/line_buffer.h"

#include <algorithm>
#include <utility>

#include "base/letters.h"
#include "base/text.h"

namespace filemanager {
namespace {

// So many characters of the capacity are never filled.
constexpr int kReserve = 292;
constexpr std::size_t kSortKeyLength = 30;

// Leading blanks take no room.
int StoredLength(std::string_view line) { return static_cast<int>(line.size()) - LeadOf(line); }

bool BeginsWith(std::string_view line, std::string_view key) {
  if (line.size() < key.size()) return false;
  // Backwards, since the paths of one list mostly differ at their ends.
  const std::string_view head = line.substr(0, key.size());
  return std::equal(key.rbegin(), key.rend(), head.rbegin(), [](char one, char other) {
    return base::UpperTable[one] == base::UpperTable[other];
  });
}

// What a loose comparison looks at.
std::string Essentials(std::string_view text) {
  std::string kept;
  int depth = 0;
  for (const char c : text) {
    // A closing parenthesis lowers the depth before the test and an opening one raises it after,
    // so the outer pair itself is kept: `a (b) c` becomes `a()c`.
    if (c == ')' && depth > 0) --depth;
    if (depth == 0 && !base::Contains(" \"'", c)) kept += c;
    if (c == '(') ++depth;
  }
  return kept;
}

bool Matches(std::string_view line, std::string_view key, Match match) {
  if (match == Match::kLoose) {
    // The comparison ends with the line, if that has as many characters as the key at all.
    const std::string essentials = Essentials(line);
    // The length test takes the line with its blanks: key `abcd` matches line `a b `, which has
    // four characters and shrinks to `ab`.
    return line.size() >= key.size() && BeginsWith(essentials, key.substr(0, essentials.size()));
  }
  return (match == Match::kPrefix || line.size() == key.size()) && BeginsWith(line, key);
}

std::optional<LineRange> AfterDeletion(LineRange block, LineRange deleted) {
  const int count = deleted.last - deleted.first + 1;
  if (block.first > deleted.first) block.first = std::max(block.first - count, deleted.first);
  if (block.last >= deleted.first) block.last = std::max(block.last - count, deleted.first - 1);
  return block.first <= block.last ? std::optional(block) : std::nullopt;
}

}  // namespace

LineBuffer::LineBuffer(ListMode mode, const std::vector<std::string_view>& lines) : mode_(mode) {
  for (const std::string_view line : lines) AddBufferLine(line);
}

bool LineBuffer::AddBufferLine(std::string_view text, int tag) {
  text = text.substr(0, kMaxLineLength);
  // The check counts the text as it came, the total grows by the stored form: `  ab` is checked as
  // 4 characters and adds 3. A refused line changes nothing.
  const int needed = stored_characters_ + static_cast<int>(text.size()) + kReserve;
  if (LineCount() >= capacity_.lines || needed > capacity_.characters) return false;
  lines_.push_back({ReadBackForm(text), tag});
  stored_characters_ += StoredLength(lines_.back().text);
  return true;
}

void LineBuffer::DeleteBufferLines(int first, int count) {
  if (!Traits().editable || count < 1) return;
  const int last = first + count - 1;
  Erase({first, std::min(last, LineCount())});
  // Must come before the column is limited below, which reads the line now standing at `first`.
  if (LineCount() < first) AddBufferLine("");
  if (Block) Block = AfterDeletion(*Block, {first, last});
  CursorColumn = std::min(CursorColumn, static_cast<int>(GetBufferLine(first).size()) + 1);
}

void LineBuffer::DropLastLine() { Erase({LineCount(), LineCount()}); }

void LineBuffer::Erase(LineRange range) {
  // The lengths are taken off the total while the lines still exist.
  for (int line = range.first; line <= range.last; ++line) {
    stored_characters_ -= StoredLength(GetBufferLine(line));
  }
  lines_.erase(lines_.begin() + (range.first - 1), lines_.begin() + range.last);
}

bool LineBuffer::SortLines(LineRange range, char cut) {
  if (range.first < 1 || range.first > range.last || range.last > LineCount()) return false;
  const auto key = [cut](const Line& line) {
    const std::string_view text = line.text;
    // Without `cut` in the text, find gives npos and the 30 characters decide. With `.` as the
    // cut, `readme.txt` sorts by `readme`; the whole text settles ties. Tags and marks move with
    // their lines, the cursor and the block do not.
    return std::pair(text.substr(0, std::min(text.find(cut), kSortKeyLength)), text);
  };
  std::ranges::sort(lines_.begin() + (range.first - 1), lines_.begin() + range.last, {}, key);
  return true;
}

std::optional<int> LineBuffer::FindBufferLine(std::string_view key, Match match) const {
  const std::string wanted = match == Match::kLoose ? Essentials(key) : std::string(key);
  // An empty key would match the first line. A loose key of blanks and quotes alone also ends
  // here.
  if (wanted.empty()) return std::nullopt;
  for (int line = 1; line <= LineCount(); ++line) {
    const std::string_view text = GetBufferLine(line);
    if (Matches(text.substr(LeadOf(text)), wanted, match)) return line;
  }
  return std::nullopt;
}

void LineBuffer::MarkAll(bool marked) {
  for (Line& line : lines_) line.marked = marked;
  all_marked_ = marked;
}

std::string ReadBackForm(std::string_view text) {
  const std::string_view trimmed = base::TrimRight(text);
  if (trimmed.empty()) return base::PadRight(text, 1);
  // Cut after the blank is added, so the result stays within kMaxLineLength.
  return (std::string(trimmed) + ' ').substr(0, kMaxLineLength);
}

int LeadOf(std::string_view line) {
  // The line must not be empty. Three blanks give 2, because npos is cut down to the last index.
  return static_cast<int>(std::min(line.find_first_not_of(' '), line.size() - 1));
}

int ColumnAfterText(std::string_view line) {
  const auto last = std::find_if(line.rbegin(), line.rend(), [](char c) { return c > ' '; });
  return static_cast<int>(line.rend() - last) + 1;
}

}  // namespace filemanager
