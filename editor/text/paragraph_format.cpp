#include "editor/text/paragraph_format.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "base/text.h"

namespace editor {
namespace {

constexpr std::size_t kLeastWordsToJustify = 4;

bool StartsParagraph(std::string_view line) { return line.starts_with("  "); }

class LineLayout {
 public:
  LineLayout(const LineStore& text, int line)
      : format_(text.format), old_(ClosedForm(text.LineText(line))) {
    const std::string next = ClosedForm(text.LineText(line + 1));
    ends_paragraph_ = next.size() < 2 || StartsParagraph(next);
    words_ = base::Split(old_, ' ');
    std::erase(words_, "");
    for (const std::string& word : words_) squeezed_ += word + ' ';
    room_ = std::max(format_.line_length - Length(squeezed_), 0);
  }

  bool CanBeStretched() const { return HasSlack() && !ends_paragraph_; }

  std::string Aligned(Alignment alignment, std::mt19937& random) const {
    switch (alignment) {
      case Alignment::kLeft: break;
      case Alignment::kLeftWithParagraphs:
        return Indented(old_.size() > 3 && StartsParagraph(old_) ? format_.paragraph_threshold : 0);
      case Alignment::kRight: return Indented(room_);
      case Alignment::kCentre: return Indented(room_ / 2);
      case Alignment::kJustified:
        if (HasSlack()) return Justified(random);
    }
    return squeezed_;
  }

 private:
  bool HasSlack() const { return words_.size() >= kLeastWordsToJustify && room_ > 0; }
  std::string Indented(int blanks) const { return std::string(blanks, ' ') + squeezed_; }

  std::string Justified(std::mt19937& random) const {
    const int indent = StartsParagraph(old_) ? std::min(format_.paragraph_threshold + 1, room_) : 0;
    if (ends_paragraph_) return Indented(indent);
    const int inner_gaps = static_cast<int>(words_.size()) - 1;
    std::vector<int> gaps(inner_gaps, 1 + (room_ - indent) / inner_gaps);
    for (int i = 0; i < (room_ - indent) % inner_gaps; ++i) ++gaps[i];
    std::ranges::shuffle(gaps, random);
    gaps.push_back(1);

    std::string line(indent, ' ');
    for (std::size_t i = 0; i < words_.size(); ++i) line.append(words_[i]).append(gaps[i], ' ');
    return line;
  }

  const TextFormat& format_;
  std::string old_;
  std::vector<std::string> words_;
  std::string squeezed_;
  int room_ = 0;
  bool ends_paragraph_ = false;
};

}  // namespace

std::optional<Alignment> FormatParagraph(LineStore& text, Alignment alignment, std::uint32_t seed) {
  if (!text.block.Exists()) return std::nullopt;
  std::mt19937 random(seed);
  bool laid_out = false;
  bool stretched = false;
  for (int line = text.block.start; line <= std::min(text.block.end, text.Count()); ++line) {
    if (base::Contains("!#", CharAt(text.LineText(line), 1))) continue;
    const LineLayout layout(text, line);
    const std::string aligned = layout.Aligned(alignment, random);
    if (Length(base::TrimRight(aligned)) > kMaxLineLength || Length(aligned) >= text.RoomOf(line)) {
      continue;
    }
    laid_out = true;
    stretched |= layout.CanBeStretched();
    text.ReplaceLine(line, ClosedForm(aligned));
    text.SetMark(line, {1, Length(text.LineText(line))});
  }
  if (!laid_out) return std::nullopt;
  return alignment == Alignment::kJustified && !stretched ? Alignment::kLeft : alignment;
}

}  // namespace editor
