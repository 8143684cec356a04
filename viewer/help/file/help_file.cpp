/*
 * Reads and writes a help file of equal records: an index of number pairs, an end mark, then each
 * topic's title and lines. The index is read once on construction, and Topic uses its ranges to
 * collect a page. A file that cannot be read gives no topics.
 */
#include "viewer/help/file/help_file.h"

#include <utility>

#include "base/record_fields.h"
#include "base/text.h"

namespace viewer {
namespace {

constexpr std::int64_t kRecordSize = 1 + kHelpLineLength;
constexpr std::string_view kEndOfIndex = "end discription";

std::optional<int> ParseRecordNumber(std::string_view text) {
  return base::ParseInt(base::TrimLeft(text));
}

}  // namespace

// ReadIndex works on bytes_, so that member must be declared before topics_.
HelpFile::HelpFile(std::string bytes) : bytes_(std::move(bytes)), topics_(ReadIndex()) {}

std::optional<HelpPage> HelpFile::Topic(int number) const {
  if (number < 1 || number > std::ssize(topics_)) return std::nullopt;
  // The first record is the title and the last is the final line of text, both included.
  const auto [first, last] = topics_[number - 1];
  HelpPage page{.title = Record(first)};
  for (std::int64_t line = first + 1; line <= last; ++line) page.lines.push_back(Record(line));
  return page;
}

// The index is pairs of records up to the end mark. Without the mark, or with half a pair before
// it, the file is not a help file.
std::vector<HelpFile::HelpTopicRange> HelpFile::ReadIndex() const {
  std::vector<HelpTopicRange> topics;
  for (std::int64_t pair = 0; pair < RecordCount(); pair += 2) {
    if (Record(pair) == kEndOfIndex) return topics;
    // A mark in the second place means half a pair, so the topics found so far are dropped as
    // well.
    if (Record(pair + 1) == kEndOfIndex) break;
    const std::optional<int> first = ParseRecordNumber(Record(pair));
    const std::optional<int> last = ParseRecordNumber(Record(pair + 1));
    // A topic needs at least one line after its title. A pair that fails is passed over, and later
    // topics move down a number. The last record may be one past the end, where Record gives a
    // blank.
    if (first && last && *first >= 0 && *first < *last && *last <= RecordCount()) {
      topics.push_back({*first, *last});
    }
  }
  return {};
}

// An incomplete record at the end is not counted.
std::int64_t HelpFile::RecordCount() const { return std::ssize(bytes_) / kRecordSize; }

// Blank past the end.
std::string HelpFile::Record(std::int64_t number) const {
  if (number >= RecordCount()) return {};
  base::RecordReader fields(std::string_view(bytes_).substr(number * kRecordSize));
  return fields.Text(kHelpLineLength);
}

HelpFile OpenHelpFile(platform::Files& files, std::string_view path) {
  return HelpFile(files.ReadAll(path).ValueOr(""));
}

std::string EncodeHelpFile(const std::vector<HelpPage>& topics) {
  base::RecordWriter index;
  base::RecordWriter texts;
  // Records count from 0 and the index takes two for each topic plus the mark. With two topics the
  // first title is record 5; if it has 3 lines its pair is 5 and 8, and the next title is record
  // 9.
  std::size_t next_record = 2 * topics.size() + 1;
  for (const HelpPage& topic : topics) {
    index.Text(std::to_string(next_record), kHelpLineLength);
    index.Text(std::to_string(next_record + topic.lines.size()), kHelpLineLength);
    texts.Text(topic.title, kHelpLineLength);
    for (const std::string& line : topic.lines) texts.Text(line, kHelpLineLength);
    next_record += 1 + topic.lines.size();
  }
  index.Text(kEndOfIndex, kHelpLineLength);
  return index.Record() + texts.Record();
}

}  // namespace viewer
