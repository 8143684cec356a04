#include "viewer/import/html_lines.h"

#include <algorithm>
#include <utility>

#include "base/letters.h"
#include "base/nearest_character.h"
#include "base/text.h"
#include "viewer/text/code_pages.h"

namespace viewer {
namespace {

constexpr std::size_t kPageWidth = 72;
constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
    {"&nbsp;", " "}, {"&lt;", "<"}, {"&gt;", ">"}};

// A reference names a Unicode character, whatever the code page of the page around it. So it is
// written in ours, marked as such; one that every code page shares needs no mark. A combining
// accent is dropped.
std::string CharacterOf(int code) {
  // The mark itself, a control character that the reading would drop, must not mark the next byte.
  if (code == kOursMark) return {};
  if (code < 0x80) return {static_cast<char>(code)};
  if (base::IsDropped(code)) return {};
  if (const std::string_view longer = base::LongerNearForm(code); !longer.empty()) {
    return std::string(longer);
  }
  const char ours = base::NearestInOurs(code);
  if (ours < 0x80) return {ours};
  return {kOursMark, ours};
}

std::string Centred(std::string_view text) {
  const std::size_t margin = text.size() < kPageWidth ? (kPageWidth - text.size()) / 2 : 0;
  return base::PadLeft(text, margin + text.size());
}

// "&#1108;" becomes є. What is no decimal reference stays.
std::string ReplaceReferences(std::string_view text) {
  constexpr std::string_view kOpening = "&#";
  std::string result;
  for (;;) {
    const std::size_t start = text.find(kOpening);
    const std::size_t end = text.find(';', start);
    if (end == text.npos) return result.append(text);
    const std::string_view digits = text.substr(0, end).substr(start + kOpening.size());
    if (!digits.empty() && std::ranges::all_of(digits, base::IsDigit)) {
      const std::optional<int> code = base::ParseInt(digits);
      result.append(text.substr(0, start))
          .append(code ? CharacterOf(*code) : std::string{base::nearest::kUnknown});
    } else {
      result.append(text.substr(0, end + 1));
    }
    text.remove_prefix(end + 1);
  }
}

}  // namespace

void HtmlLines::Append(std::string_view text) {
  for (const char c : text) {
    if (line_.size() == base::kMaxTextLength) EndLine();
    line_ += c;
  }
}

void HtmlLines::SeparateWords() {
  if (!line_.empty() && line_.back() != ' ') Append(" ");
}

void HtmlLines::Wrap(bool centred) {
  if (line_.size() <= kPageWidth) return;
  const std::size_t last_blank = line_.rfind(' ');
  const std::string head = line_.substr(0, last_blank == line_.npos ? line_.npos : last_blank + 1);
  WriteHtmlLine(centred ? Centred(head) : head);
  line_.erase(0, head.size());
}

void HtmlLines::EndLine() {
  WriteHtmlLine(line_);
  line_.clear();
}

void HtmlLines::EndLineCentred() {
  line_ = Centred(base::Trim(line_));
  EndLine();
}

void HtmlLines::EndLineVerbatim() {
  out_.WriteLine(line_);
  line_.clear();
}

void HtmlLines::StartOver(std::string_view start) {
  if (!IsBlank()) EndLine();
  line_ = start;
}

void HtmlLines::WriteHtmlLine(std::string_view line) {
  if (!base::Contains(line, '&')) return out_.WriteLine(line);
  std::string text(line);
  for (const auto& [entity, meaning] : kEntities) text = base::ReplaceAll(text, entity, meaning);
  out_.WriteLine(ReplaceReferences(text));
}

}  // namespace viewer
