#include "editor/text/page_format.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/text.h"
#include "editor/text/moves.h"

namespace editor {
namespace {

constexpr char kParagraphSign = 0x15;
constexpr char kFormFeed = 0x0C;
// A smaller indent does not start a paragraph, unless it is the text's own paragraph indent.
constexpr int kLeastOwnIndent = 4;

struct FlowWord {
  std::string text;
  std::optional<int> cursor_offset;
};

// One without words is a blank line.
struct Paragraph {
  int indent = 0;
  std::vector<FlowWord> words;
};

std::string WithoutControls(std::string_view line) {
  std::string plain = ClosedForm(line);
  std::ranges::replace_if(
      plain, [](char c) { return c < ' ' && c != kParagraphSign; }, ' ');
  return plain;
}

class ParagraphReader {
 public:
  ParagraphReader(const LineStore& text, int paragraph_indent)
      : text_(text), paragraph_indent_(paragraph_indent) {}

  std::vector<Paragraph> Read() && {
    for (int line = 1; line <= text_.Count(); ++line) {
      const std::string source = WithoutControls(text_.LineText(line));
      if (base::Contains(source, kPageMarker)) {
        after_marker_ |= line == text_.cursor.line;
        continue;
      }
      Classify(source);
      ReadWords(source, line == text_.cursor.line ? text_.cursor.column : 0);
    }
    return std::move(paragraphs_);
  }

 private:
  void Classify(std::string_view line) {
    const int blanks = TextStartColumn(line) - 1;
    const bool usual = blanks > 0 && blanks == text_.format.paragraph_threshold;
    if (usual || blanks >= kLeastOwnIndent || IsBlank(line)) {
      paragraphs_.push_back({.indent = usual ? paragraph_indent_ : blanks});
    } else if (paragraphs_.empty() || paragraphs_.back().words.empty()) {
      paragraphs_.emplace_back();
    }
  }

  void ReadWords(std::string_view line, int cursor_column) {
    bool first = true;
    std::size_t start = line.find_first_not_of(' ');
    while (start != line.npos) {
      const std::size_t end = std::min(line.find(' ', start), line.size());
      FlowWord word{std::string(line.substr(start, end - start))};
      if (std::exchange(after_marker_, false)) word.cursor_offset = 0;
      if (cursor_column > 0 && cursor_column <= static_cast<int>(end)) {
        word.cursor_offset = std::max(std::exchange(cursor_column, 0) - 1 - int(start), 0);
      }
      if (!std::exchange(first, false) || !JoinToBrokenWord(word)) {
        paragraphs_.back().words.push_back(std::move(word));
      }
      start = line.find_first_not_of(' ', end);
    }
  }

  // The first word of a line is the second half of a word that ended the line before in a hyphen.
  bool JoinToBrokenWord(const FlowWord& half) {
    if (paragraphs_.back().words.empty()) return false;
    FlowWord& broken = paragraphs_.back().words.back();
    if (broken.text.size() < 2 || !broken.text.ends_with('-') ||
        Length(broken.text) - 1 + Length(half.text) > kMaxLineLength) {
      return false;
    }
    broken.text.pop_back();
    if (half.cursor_offset) broken.cursor_offset = Length(broken.text) + *half.cursor_offset;
    broken.text += half.text;
    return true;
  }

  const LineStore& text_;
  int paragraph_indent_;
  std::vector<Paragraph> paragraphs_;
  bool after_marker_ = false;  // The cursor stood on a marker and has no word yet.
};

class PageWriter {
 public:
  PageWriter(const PageFormat& format, Capacity capacity)
      : format_(format), page_(format.first_page), pages_(StoreKind::kText, capacity) {}

  void Write(const Paragraph& paragraph) {
    std::string line(paragraph.words.empty() ? 0 : paragraph.indent, ' ');
    for (const FlowWord& word : paragraph.words) {
      const int length = Length(line) + Length(word.text);
      if (!IsBlank(line) && length >= format_.line_length) Emit(std::exchange(line, {}));
      if (length > kMaxLineLength) line.clear();
      if (word.cursor_offset) cursor_column_ = Length(line) + *word.cursor_offset + 1;
      line += word.text + ' ';
    }
    Emit(line);
  }

  Room Outcome() const { return room_; }
  LineStore& Pages() { return pages_; }

 private:
  void Emit(std::string_view line) {
    if (page_ > 0 && format_.lines_per_page > 0 && lines_on_page_ >= format_.lines_per_page) {
      Append(std::string(kPageMarker) + std::to_string(++page_));
      lines_on_page_ = 0;
    }
    Append(line);
    ++lines_on_page_;
    if (cursor_column_ > 0) pages_.cursor = {pages_.Count(), std::exchange(cursor_column_, 0)};
  }

  void Append(std::string_view line) {
    if (room_ == Room::kEnough) room_ = pages_.AppendLine(line);
  }

  const PageFormat& format_;
  int page_;
  int lines_on_page_ = 0;
  int cursor_column_ = 0;  // In the line being built.
  LineStore pages_;
  Room room_ = Room::kEnough;
};

}  // namespace

Room FormatPages(LineStore& text, const PageFormat& format) {
  PageWriter writer(format, text.Limits());
  for (const Paragraph& paragraph : ParagraphReader(text, format.paragraph_indent).Read()) {
    writer.Write(paragraph);
  }
  if (writer.Outcome() != Room::kEnough) return writer.Outcome();
  LineStore& pages = writer.Pages();
  pages.kind = text.kind;
  pages.insert = text.insert;
  pages.format = text.format;
  pages.SetCurrentLine(pages.cursor.line);
  pages.NoteChange();
  text = std::move(pages);
  return Room::kEnough;
}

void RemovePageMarkers(LineStore& text) {
  for (int line = text.Count(); line >= 1; --line) {
    std::string content(text.LineText(line));
    if (base::Contains(content, kPageMarker)) {
      text.DeleteLines(line, 1);
      if (text.cursor.line > line) --text.cursor.line;
    } else if (const std::size_t feed = content.find(kFormFeed); feed != content.npos) {
      content[feed] = ' ';
      text.ReplaceLine(line, content);
    }
  }
}

}  // namespace editor
