#include "filemanager/lists/line_buffer.h"

#include <algorithm>

#include "base/letters.h"
#include "base/text.h"

namespace filemanager {
namespace {

// So many characters of the capacity are never filled.
constexpr int kReserve = 292;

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

}  // namespace

LineBuffer::LineBuffer(ListMode mode, const std::vector<std::string_view>& lines) : mode_(mode) {
  for (const std::string_view line : lines) AddBufferLine(line);
}

bool LineBuffer::AddBufferLine(std::string_view text, int tag) {
  text = text.substr(0, kMaxLineLength);
  const int needed = stored_characters_ + static_cast<int>(text.size()) + kReserve;
  if (LineCount() >= capacity_.lines || needed > capacity_.characters) return false;
  lines_.push_back({ReadBackForm(text), tag});
  stored_characters_ += StoredLength(lines_.back().text);
  return true;
}

void LineBuffer::DeleteBufferLine(int line) {
  stored_characters_ -= StoredLength(GetBufferLine(line));
  lines_.erase(lines_.begin() + (line - 1));
}

void LineBuffer::SortFrom(int first) {
  std::sort(lines_.begin() + (first - 1), lines_.end(),
            [](const Line& one, const Line& other) { return one.text < other.text; });
}

std::optional<int> LineBuffer::FindBufferLine(std::string_view key) const {
  if (key.empty()) return std::nullopt;
  for (int line = 1; line <= LineCount(); ++line) {
    if (BeginsWith(base::TrimLeft(GetBufferLine(line)), key)) return line;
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
  return (std::string(trimmed) + ' ').substr(0, kMaxLineLength);
}

int LeadOf(std::string_view line) {
  return static_cast<int>(std::min(line.find_first_not_of(' '), line.size() - 1));
}

int ColumnAfterText(std::string_view line) {
  const auto last = std::find_if(line.rbegin(), line.rend(), [](char c) { return c > ' '; });
  return static_cast<int>(line.rend() - last) + 1;
}

}  // namespace filemanager
