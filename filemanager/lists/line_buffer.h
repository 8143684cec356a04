// The lines of a list, with its cursor and its marks. Lines and columns count from 1.
//
// Every line reads back with exactly one trailing blank. That blank ends a name for the prefix
// searches, and it shows in the batch lines and the mark files.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace filemanager {

inline constexpr std::size_t kMaxLineLength = 160;

// How a list is painted, spoken and edited; TraitsOf tells the differences.
enum class ListMode { kText, kPlainChoice, kChoice, kQuestion, kEditedText, kPlainText };

struct ListTraits {
  bool cursor_line_stands_out = false;
  // The marked part of the cursor line has a colour of its own.
  bool cursor_marks_stand_out = false;
  // Up and Down speak a line in one piece instead of word by word.
  bool spoken_whole = false;
  // Lines can be deleted, and the end of the list is behind its last character.
  bool editable = false;
};

constexpr ListTraits TraitsOf(ListMode mode) {
  switch (mode) {
    case ListMode::kChoice:
      return {.cursor_line_stands_out = true, .cursor_marks_stand_out = true, .spoken_whole = true};
    case ListMode::kPlainChoice:
    case ListMode::kQuestion: return {.cursor_marks_stand_out = true, .spoken_whole = true};
    case ListMode::kEditedText: return {.spoken_whole = true, .editable = true};
    default: return {};
  }
}

// How a line is compared with a key. Case and leading blanks never count.
enum class Match {
  kWhole,  // The key has the line's trailing blank too.
  kPrefix,
  kLoose,  // A prefix, but for blanks, quotes and what stands in parentheses.
};

// Both ends are included.
struct LineRange {
  bool operator==(const LineRange&) const = default;

  int first = 0;
  int last = 0;
};

struct Capacity {
  // The memory that must be free for a list of this size.
  constexpr int Bytes() const { return (lines + 10) * 8 + characters + 100; }

  int lines = std::numeric_limits<int>::max();
  int characters = std::numeric_limits<int>::max();
};

class LineBuffer {
 public:
  explicit LineBuffer(ListMode mode, Capacity capacity = {}) : mode_(mode), capacity_(capacity) {}
  LineBuffer(ListMode mode, const std::vector<std::string_view>& lines);

  ListTraits Traits() const { return TraitsOf(mode_); }
  int LineCount() const { return static_cast<int>(lines_.size()); }
  const std::string& GetBufferLine(int line) const { return At(line).text; }
  const std::string& CursorText() const { return GetBufferLine(CursorLine); }
  // A number that the owner keeps with the line.
  int Tag(int line) const { return At(line).tag; }

  // False when the list is full.
  bool AddBufferLine(std::string_view text, int tag = 0);
  // Only in an editable list. Where no line follows the deleted ones, an empty one takes their
  // place.
  void DeleteBufferLines(int first, int count);
  void DropLastLine();
  // Into the byte order of their first 30 characters, or of those before `cut`. False, and nothing
  // moves, unless the range is one of the list's.
  bool SortLines(LineRange range, char cut = '\0');

  // The first line that matches.
  std::optional<int> FindBufferLine(std::string_view key, Match match = Match::kPrefix) const;

  bool IsMarked(int line) const { return At(line).marked; }
  void SetMarked(int line, bool marked) { lines_.at(line - 1).marked = marked; }
  void MarkAll(bool marked);
  // Whether the last MarkAll set the marks.
  bool AllMarked() const { return all_marked_; }

  int CursorLine = 1;
  int CursorColumn = 1;
  // Follows its lines when others are deleted.
  std::optional<LineRange> Block;

 private:
  struct Line {
    std::string text;
    int tag = 0;
    bool marked = false;
  };

  const Line& At(int line) const { return lines_.at(line - 1); }
  void Erase(LineRange range);

  ListMode mode_;
  Capacity capacity_;
  std::vector<Line> lines_;
  int stored_characters_ = 0;
  bool all_marked_ = false;
};

// With one trailing blank; a text of blanks keeps its length.
std::string ReadBackForm(std::string_view text);
// The number of leading blanks. In a line of blanks the last one does not count.
int LeadOf(std::string_view line);
// The column after the last character above the blank; 1 when there is none.
int ColumnAfterText(std::string_view line);

}  // namespace filemanager
