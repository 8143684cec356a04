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

// How a list is painted and spoken.
enum class ListMode {
  kText,      // Read word by word; the cursor line looks like any other.
  kChoice,    // A panel or a menu: the cursor line stands out.
  kQuestion,  // The two lines of a dialog.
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

  ListMode Mode() const { return mode_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }
  const std::string& GetBufferLine(int line) const { return At(line).text; }
  const std::string& CursorText() const { return GetBufferLine(CursorLine); }
  // A number that the owner keeps with the line.
  int Tag(int line) const { return At(line).tag; }

  // False when the list is full.
  bool AddBufferLine(std::string_view text, int tag = 0);
  void DeleteBufferLine(int line);
  // Puts the lines from `first` on into byte order.
  void SortFrom(int first);

  // The first line that begins with the key, whatever the case.
  std::optional<int> FindBufferLine(std::string_view key) const;

  bool IsMarked(int line) const { return At(line).marked; }
  void SetMarked(int line, bool marked) { lines_.at(line - 1).marked = marked; }
  void MarkAll(bool marked);
  // Whether the last MarkAll set the marks.
  bool AllMarked() const { return all_marked_; }

  int CursorLine = 1;
  int CursorColumn = 1;

 private:
  struct Line {
    std::string text;
    int tag = 0;
    bool marked = false;
  };

  const Line& At(int line) const { return lines_.at(line - 1); }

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
