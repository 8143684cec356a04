/*
 * Converts a page character by character, without building a tree of it. ConvertHtml feeds Take,
 * which sends a character either to the current tag or to the line that HtmlLines builds; a closed
 * tag is looked up by name, and its rule changes that line or a state such as the list number. The
 * states last from one character to the next, and Finish must come last, since it writes the line
 * still held and then the links.
 */
#include "viewer/import/html.h"

#include <cstdint>
#include <vector>

#include "base/byte_reader.h"
#include "viewer/import/html_lines.h"
#include "viewer/import/html_tag.h"
#include "viewer/text/code_pages.h"
#include "viewer/text/numbers.h"

namespace viewer {
namespace {

constexpr std::string_view kParagraphIndent = "     ";
constexpr std::size_t kRuleIndent = 3;
constexpr std::size_t kRuleLength = 66;
constexpr std::size_t kLinkNumberWidth = 5;

class HtmlConverter {
 public:
  HtmlConverter(base::LineWriter& out, bool show_links) : lines_(out), show_links_(show_links) {}

  void Take(char c) {
    if (c == kOursMark) return;  // It would make the byte after it pass for one of ours.
    if (c == '\r' || c == '\n') return TakeLineBreak(c);
    if (c == '<') return OpenTag();
    if (c == '>' && in_tag_) return CloseTag();
    if (in_tag_) {
      tag_.Add(c);
    } else if (c == ' ' && !in_pre_) {
      // Runs of blanks shrink to one here; inside PRE the branch below keeps each of them.
      lines_.SeparateWords();
    } else {
      lines_.Append({&c, 1});
    }
    // tag_ is kept after its closing bracket, so the text of a title still finds TITLE here.
    if (!in_pre_) lines_.Wrap(/*centred=*/tag_.Name() == "TITLE");
  }

  void Finish() {
    lines_.StartOver();
    if (!links_.empty()) lines_.WriteHtmlLine();
    for (std::size_t i = 0; i < links_.size(); ++i) {
      const std::string number = FormatNumber(i + 1) + '.';
      // The padding lines the addresses up for numbers through 999.
      lines_.WriteHtmlLine(base::PadRight(number, kLinkNumberWidth) + links_[i]);
    }
  }

 private:
  void TakeLineBreak(char c) {
    if (in_tag_) tag_.AddLineBreak();
    if (in_pre_) return lines_.EndLine();
    // Breaks between options are ignored, or options on lines of their own would come out as "a ,
    // b".
    if (c == '\n' && !in_select_) lines_.SeparateWords();
  }

  void OpenTag() {
    in_tag_ = true;
    // A "<" inside a tag starts afresh, and what was gathered until then is dropped.
    tag_ = {};
  }

  void CloseTag() {
    // A name that ends in a blank is the tag with attributes. Other tags are dropped.
    static constexpr std::pair<std::string_view, void (HtmlConverter::*)()> kRules[] = {
        {"P", &HtmlConverter::BeginParagraph},    {"DD", &HtmlConverter::BeginParagraph},
        {"/P", &HtmlConverter::EndParagraph},     {"BR", &HtmlConverter::BreakLine},
        {"HR ", &HtmlConverter::DrawRule},        {"TITLE", &HtmlConverter::BeginTitle},
        {"/TITLE", &HtmlConverter::EndTitle},     {"PRE", &HtmlConverter::BeginPre},
        {"/PRE", &HtmlConverter::EndPre},         {"OL", &HtmlConverter::BeginList},
        {"/OL", &HtmlConverter::EndList},         {"LI", &HtmlConverter::BeginListItem},
        {"SELECT ", &HtmlConverter::BeginSelect}, {"/SELECT", &HtmlConverter::EndSelect},
        {"OPTION ", &HtmlConverter::BeginOption}, {"IMG ", &HtmlConverter::NameImage},
        {"A ", &HtmlConverter::BeginLink},        {"/A", &HtmlConverter::EndLink},
    };
    in_tag_ = false;
    for (const auto& [name, rule] : kRules) {
      if (name == tag_.Name()) return (this->*rule)();
    }
  }

  void BeginParagraph() { lines_.StartOver(kParagraphIndent); }
  void EndParagraph() {
    // A blank line keeps its indent for what follows: "<p></p>a" gives an indented "a" and no
    // empty line.
    if (!lines_.IsBlank()) lines_.EndLine();
  }
  void BreakLine() { lines_.EndLine(); }
  void DrawRule() {
    lines_.StartOver();
    lines_.WriteHtmlLine(std::string(kRuleIndent, ' ').append(kRuleLength, '_'));
  }

  void BeginTitle() { lines_.WriteHtmlLine(); }
  void EndTitle() {
    lines_.EndLineCentred();
    lines_.WriteHtmlLine();
    lines_.WriteHtmlLine();
  }

  void BeginPre() {
    lines_.EndLine();
    in_pre_ = true;
  }
  void EndPre() {
    lines_.EndLine();
    in_pre_ = false;
  }

  // Zero, unlike no value, is an ordered list without items yet; the first item raises it to 1.
  void BeginList() { list_number_ = 0; }
  void EndList() { list_number_.reset(); }
  void BeginListItem() {
    // Outside an ordered list there is no number, and the item's text runs on in the same line.
    if (!list_number_) return;
    lines_.EndLine();
    lines_.Append(std::to_string(++*list_number_) + ".  ");
  }

  void BeginSelect() {
    in_select_ = true;
    lines_.Append(" [");
  }
  void EndSelect() {
    in_select_ = false;
    lines_.Append("]");
    lines_.EndLine();
  }
  void BeginOption() {
    // Right after the opening "[" comes the first option, which takes no comma.
    if (!base::TrimRight(lines_.Line()).ends_with('[')) lines_.Append(", ");
  }

  void NameImage() {
    const std::optional<std::string> address = tag_.Address("SRC");
    if (!address) return;
    link_target_ = *address;
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole address is shown.
    lines_.Append(address->substr(address->rfind('/') + 1));
  }

  void BeginLink() {
    const std::optional<std::string> address = tag_.Address("HREF");
    if (!show_links_ || !address) return;
    link_target_ = *address;
    links_.push_back(*address);
    lines_.Append('[' + std::to_string(links_.size()) + ' ');
  }
  void EndLink() {
    if (!show_links_ || base::Trim(link_target_).empty()) return;
    lines_.Append("]");
    // Cleared so that the "</a>" of a later "<a name=...>", which sets no target, writes no second
    // bracket.
    link_target_.clear();
  }

  HtmlLines lines_;
  const bool show_links_;
  HtmlTag tag_;  // The current or the last one.
  bool in_tag_ = false;
  bool in_pre_ = false;
  bool in_select_ = false;
  std::optional<std::int64_t> list_number_;  // Of the last item, inside an ordered list.
  std::string link_target_;                  // Of the current link or image.
  std::vector<std::string> links_;
};

}  // namespace

base::DosError ConvertHtml(base::ByteSource& page, base::ByteSink& text, bool show_links) {
  base::ByteReader in(page);
  base::LineWriter out(text);
  HtmlConverter converter(out, show_links);
  while (const std::optional<char> c = in.Next()) converter.Take(*c);
  converter.Finish();
  // The write error goes first; a read error is returned when all that was converted went out.
  return base::Failed(out.Flush()) ? out.Error() : in.Error();
}

}  // namespace viewer
