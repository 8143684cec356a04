/*
 * Decodes a line in a fixed chain of steps, each working on the result of the one before. The
 * user's code table and the replacement rules are read from their files when a line first needs
 * them and then kept, so that decoding does not open files for every line.
 */
#include "viewer/document/line_decoder.h"

#include <utility>

#include "base/text_lines.h"
#include "viewer/stored/file_access.h"
#include "viewer/stored/home_files.h"
#include "viewer/text/line_filters.h"
#include "viewer/text/strings.h"

namespace viewer {
namespace {

constexpr std::size_t kMaxLoadedRuleLength = 70;

}  // namespace

std::string LineDecoder::Decode(std::string_view bytes, StoredIn stored, int cut_indent) {
  std::string line(bytes);
  // Comes first, because the bytes it restores are still in the stored code page and need the
  // translation below.
  if (settings_.Q_Printable) line = DecodeQuotedPrintable(std::move(line));
  const auto translate = [&](std::string& run) {
    switch (settings_.Code) {
      case CodePage::kNormal: break;
      case CodePage::kWindows: RecodeWindows(run); break;
      case CodePage::kKoi8: RecodeKoi8(run); break;
      case CodePage::kUser: Recode(run, UserTable()); break;
    }
  };
  switch (stored) {
    case StoredIn::kItsCodePage: translate(line); break;
    case StoredIn::kItsCodePageAndOurs: TranslateOwnBytes(line, translate); break;
    case StoredIn::kOurCodePage: break;
  }
  // Tabs are control characters themselves, so they are expanded before those are removed, and
  // before the indent is cut, which counts characters.
  if (settings_.Tab) ExpandTabs(line);
  RemoveControlCharacters(line);
  if (settings_.Latin2Russ) RepairLookAlikes(line);
  if (cut_indent > 0 && !IsBlank(line)) line.erase(0, cut_indent);
  // Last, so the rules meet the text after all other changes.
  if (settings_.Change_Frag) ApplyReplacements(Rules(), line);
  return line;
}

// If the file cannot be read, loaded_rules_ becomes empty and Rules falls back to the rules read
// on demand.
void LineDecoder::LoadReplacements() { loaded_rules_ = ReadRules(kMaxLoadedRuleLength); }

void LineDecoder::RereadFiles() {
  file_rules_.reset();
  user_table_.reset();
}

const CodeTable& LineDecoder::UserTable() {
  // A failed read is kept too, as the table parsed from empty text, until RereadFiles drops it.
  if (!user_table_) {
    user_table_ =
        ParseUserTable(files_.ReadAll(settings_.User_Decode, kUserTableFileSize).ValueOr(""));
  }
  return *user_table_;
}

const ReplacementRules& LineDecoder::Rules() {
  if (loaded_rules_) return *loaded_rules_;
  // A file that cannot be read is remembered as no rules, so it is not tried again for each line.
  if (!file_rules_) file_rules_ = ReadRules(kMaxLineLength).value_or(ReplacementRules());
  return *file_rules_;
}

base::DosError LineDecoder::UserTableError() const {
  return ReadingError(files_, settings_.User_Decode);
}

base::DosError LineDecoder::ReplacementsError() const {
  return ReadingError(files_, ReplacementFile());
}

std::string LineDecoder::ReplacementFile() const {
  const std::string& chosen = settings_.ChFrag_File;
  return IsBlank(chosen) ? HomeFile("RQ.CHF") : chosen;
}

std::optional<ReplacementRules> LineDecoder::ReadRules(std::size_t max_line_length) {
  const base::Result<std::string> text = files_.ReadAll(ReplacementFile());
  if (!text) return std::nullopt;
  return ParseReplacementRules(base::SplitLines(*text, max_line_length));
}

}  // namespace viewer
