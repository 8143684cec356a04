// A text as the editor holds it: lines with marks, a cursor and a block. Throughout the editor,
// lines and columns count from 1, and a column counts the indent.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace editor {

inline constexpr int kMaxLineLength = 160;

inline int Length(std::string_view text) { return static_cast<int>(text.size()); }
// A blank outside the text.
char CharAt(std::string_view text, int column);
bool IsBlank(std::string_view text);
// The column of the first character that is no blank, or the one after a blank line.
int TextStartColumn(std::string_view text);
// How a line is kept and saved: it ends in exactly one blank, if there is room for one. A line of
// blanks keeps them all.
std::string ClosedForm(std::string_view text);

struct Place {
  int line = 1;
  int column = 1;
  auto operator<=>(const Place&) const = default;
};

// The marked columns of one line, both included.
struct Mark {
  bool IsSet() const { return first > 0; }
  int Width() const { return IsSet() && last >= first ? last - first + 1 : 0; }
  bool Holds(int column) const { return IsSet() && column >= first && column <= last; }
  bool operator==(const Mark&) const = default;

  int first = 0;
  int last = 0;
};

// Its columns are the marks of its lines.
struct Block {
  bool Exists() const { return start > 0 && end >= start; }
  bool Holds(int line) const { return Exists() && line >= start && line <= end; }

  int start = 0;
  int end = 0;
  bool stream = true;  // Otherwise a rectangle.
};

// Indents do not count as characters.
struct Capacity {
  int lines;
  int characters;
};
inline constexpr Capacity kWindowCapacity{2000, 60000};

struct TextFormat {
  bool word_wrap = false;
  int line_length = 40;
  int paragraph_threshold = 0;  // The indent that Enter types and that tells a paragraph.
  int paragraph_indent = 0;     // Above 0, the end of a sentence starts a line with this indent.
  int wrap_indent = 0;
  int lines_per_page = 0;
};

// State strings hold these numbers.
enum class StoreKind { kList = 2, kForm = 3, kText = 4, kOutline = 6 };

enum class Room { kEnough, kNoLines, kNoCharacters };

// One line at a time is open. It keeps whatever blanks are typed at its end until another is
// opened.
class LineStore {
 public:
  LineStore() = default;
  explicit LineStore(StoreKind store_kind, Capacity capacity = kWindowCapacity);
  LineStore(StoreKind store_kind, const std::vector<std::string>& lines);

  int Count() const { return static_cast<int>(lines_.size()); }
  // Empty for a line that does not exist.
  std::string_view LineText(int line) const;
  std::string_view CursorText() const { return LineText(cursor.line); }
  Mark MarkOf(int line) const;
  void SetMark(int line, Mark mark);

  const Capacity& Limits() const { return capacity_; }
  int StoredCharacters() const { return stored_; }
  // The characters that the line and the free space hold together.
  int RoomOf(int line) const;
  int OpenLineRoom() const { return RoomOf(open_); }

  // Leaves the text without lines, as `store_kind`; the format stays.
  void ClearText(StoreKind store_kind);
  // The same, but with this many lines of blanks to type into.
  void StartNewText(int lines);
  // Takes over the lines of another text, with the cursor at their start and no block.
  void TakeLines(LineStore other);

  // Keeps a margin free, so that a loaded text can still be edited.
  Room AppendLine(std::string_view text);
  // These three leave it to the caller to test the room.
  void InsertLine(int before, std::string_view text, Mark mark = {});
  void SetText(int line, std::string_view text);
  // Opens the line, gives it the text and notes the change.
  void ReplaceLine(int line, std::string_view text);
  // Closes the open line and opens this one, adding empty lines up to it.
  void SetCurrentLine(int line);

  // Breaks the cursor's line before the cursor, which goes to the start of the new line. The first
  // half gets no closing blank, so that joining them at once restores a split word.
  [[nodiscard]] bool SplitLine();
  // Joins the cursor's line to the one before, with the cursor at the seam.
  [[nodiscard]] bool JoinWithPrevious();
  // Where the text ends among them, one empty line is left.
  void DeleteLines(int first, int count);

  void NoteChange() { unsaved = uncopied = true; }
  void NoteSaved() { unsaved = uncopied = false; }

  StoreKind kind = StoreKind::kText;
  bool insert = true;
  bool all_marked = false;
  bool unsaved = false;
  bool uncopied = false;  // Changed since the last working copy.
  Place cursor;
  Block block;
  TextFormat format;

 private:
  struct Line {
    std::string text;
    Mark mark;
  };

  bool Has(int line) const { return line >= 1 && line <= Count(); }
  void Close(int line);
  void Erase(int first, int count);

  Capacity capacity_ = kWindowCapacity;
  std::vector<Line> lines_;
  int stored_ = 0;
  int open_ = 0;
};

}  // namespace editor
