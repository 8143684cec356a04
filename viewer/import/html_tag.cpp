/*
 * Splits a tag as it arrives into its name, up to and with the first blank, and the rest, from
 * that same blank on; Address then looks for quoted text in the rest.
 */
#include "viewer/import/html_tag.h"

#include <utility>

#include "base/letters.h"
#include "base/text.h"

namespace viewer {
namespace {

constexpr std::size_t kMaxNameLength = 20;

}  // namespace

void HtmlTag::Add(char c) {
  // The page's code page is not known here, so only Latin letters have a case.
  if (base::IsLatinLetter(c)) c = base::UpperLetter(c);
  // A break within a name spoils it, so "b", break, "r" is not BR; one just before the closing
  // bracket changes nothing.
  const bool splits_name = std::exchange(after_line_break_, false) && !name_.empty() && c != ' ';
  if (!name_.ends_with(' ') && name_.size() < kMaxNameLength) {
    if (splits_name) name_ += '\n';
    name_ += c;
  }
  if (name_.ends_with(' ') && rest_.size() < base::kMaxTextLength) rest_ += c;
}

std::optional<std::string> HtmlTag::Address(std::string_view attribute) const {
  const char quote = base::Contains(rest_, '\'') ? '\'' : '"';
  const std::size_t opening = rest_.find(quote);
  if (!base::Trim(rest_).starts_with(attribute) || opening == rest_.npos) return std::nullopt;
  const std::size_t closing = rest_.find(quote, opening + 1);
  if (closing == rest_.npos) return "";
  return rest_.substr(opening + 1, closing - opening - 1);
}

}  // namespace viewer
