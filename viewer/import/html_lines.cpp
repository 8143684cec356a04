#include "viewer/import/html_lines.h"

#include <algorithm>
#include <optional>

#include "base/letters.h"
#include "base/nearest_character.h"
#include "base/text.h"
#include "viewer/import/html_entities.h"
#include "viewer/text/code_pages.h"

namespace viewer {
namespace {

constexpr std::size_t kPageWidth = 72;
constexpr char32_t kSoftHyphen = U'\u00AD';
// Long enough for every name, and for the number of every character.
constexpr std::size_t kLongestReference = 12;

// A reference names a Unicode character, whatever the code page of the page around it. So it is
// written in ours, marked as such; one that every code page shares needs no mark. A combining
// accent is dropped, and so is a soft hyphen: the page is wrapped here, never at one.
std::string CharacterOf(char32_t code) {
  // The mark itself, a control character that the reading would drop, must not mark the next byte.
  if (code == kOursMark) return {};
  if (code < 0x80) return {static_cast<char>(code)};
  if (base::IsDropped(code) || code == kSoftHyphen) return {};
  if (const std::string_view longer = base::LongerNearForm(code); !longer.empty()) {
    return std::string(longer);
  }
  const char ours = base::NearestInOurs(code);
  if (ours < 0x80) return {ours};
  return {kOursMark, ours};
}

struct Reference {
  std::size_t length;  // from "&" to ";"
  std::string shown;
};

// "&#1108;" and "&laquo;" at the start of `text`.
std::optional<Reference> ReferenceAt(std::string_view text) {
  const std::size_t end = text.substr(0, kLongestReference + 2).find(';');
  if (!text.starts_with('&') || end == text.npos) return std::nullopt;
  const std::string_view name = text.substr(1, end - 1);
  if (name.starts_with('#')) {
    const std::string_view digits = name.substr(1);
    if (digits.empty() || !std::ranges::all_of(digits, base::IsDigit)) return std::nullopt;
    const std::optional<int> code = base::ParseInt(digits);
    return Reference{end + 1, code ? CharacterOf(*code) : std::string{base::nearest::kUnknown}};
  }
  const std::optional<char32_t> named = NamedCharacterOf(name);
  if (!named) return std::nullopt;
  return Reference{end + 1, CharacterOf(*named)};
}

// Whether `text`, which follows an "&", may yet become a reference as more of the page comes.
bool MayGoOn(std::string_view name) {
  if (name.starts_with('#')) name.remove_prefix(1);
  return std::ranges::all_of(name,
                             [](char c) { return base::IsDigit(c) || base::IsLatinLetter(c); });
}

std::size_t ShownWidth(std::string_view text) {
  return text.size() - std::ranges::count(text, kOursMark);
}

std::string Centred(std::string_view text) {
  const std::size_t width = ShownWidth(text);
  const std::size_t margin = width < kPageWidth ? (kPageWidth - width) / 2 : 0;
  return std::string(margin, ' ').append(text);
}

// The whole text as it shows.
std::string ReplaceReferences(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    if (const std::optional<Reference> reference = ReferenceAt(text)) {
      result += reference->shown;
      text.remove_prefix(reference->length);
    } else {
      result += text.front();
      text.remove_prefix(1);
    }
  }
  return result;
}

}  // namespace

void HtmlLines::Append(std::string_view text) {
  for (const char c : text) {
    if (line_.size() == base::kMaxTextLength) EndLineBeforeReference();
    line_ += c;
    if (c == ';') ReplaceEndingReference();
  }
}

void HtmlLines::SeparateWords() {
  if (!line_.empty() && line_.back() != ' ') Append(" ");
}

void HtmlLines::Wrap(bool centred) {
  if (line_.size() <= kPageWidth) return;  // Nothing shows wider than it is stored.
  // A reference that has not ended is measured when it has.
  if (ShownWidth(std::string_view(line_).substr(0, UnfinishedReference())) <= kPageWidth) return;
  const std::size_t last_blank = line_.rfind(' ');
  if (last_blank == line_.npos) return EndLineBeforeReference();
  const std::string_view head = std::string_view(line_).substr(0, last_blank + 1);
  out_.WriteLine(centred ? Centred(head) : std::string(head));
  Keep(head.size());
}

void HtmlLines::EndLine() {
  out_.WriteLine(line_);
  Keep(line_.size());
}

void HtmlLines::EndLineCentred() {
  line_ = Centred(base::Trim(line_));
  EndLine();
}

void HtmlLines::StartOver(std::string_view start) {
  if (!IsBlank()) EndLine();
  Keep(line_.size());
  Append(start);
}

void HtmlLines::WriteHtmlLine(std::string_view line) {
  if (!base::Contains(line, '&')) return out_.WriteLine(line);
  out_.WriteLine(ReplaceReferences(line));
}

void HtmlLines::ReplaceEndingReference() {
  const std::size_t start = line_.rfind('&');
  if (start == line_.npos || start < done_) return;
  const std::optional<Reference> reference = ReferenceAt(std::string_view(line_).substr(start));
  if (!reference || start + reference->length != line_.size()) return;
  line_.replace(start, reference->length, reference->shown);
  done_ = line_.size();  // What it shows is no beginning of another, such as "&amp;" of "&amp;lt;".
}

std::size_t HtmlLines::UnfinishedReference() const {
  const std::size_t start = line_.rfind('&');
  if (start == line_.npos || start < done_ || line_.size() - start > kLongestReference + 1 ||
      !MayGoOn(std::string_view(line_).substr(start + 1))) {
    return line_.size();
  }
  return start;
}

void HtmlLines::EndLineBeforeReference() {
  const std::size_t end = UnfinishedReference();
  out_.WriteLine(std::string_view(line_).substr(0, end));
  Keep(end);
}

void HtmlLines::Keep(std::size_t from) {
  line_.erase(0, from);
  done_ = done_ > from ? done_ - from : 0;
}

}  // namespace viewer
