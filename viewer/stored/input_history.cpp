/*
 * Keeps the answers to one question as ten slots in one record. The constructor loads them, Step
 * moves the selection, and Push reads the file again and saves it whole, leaving the slots in
 * memory as they were.
 */
#include "viewer/stored/input_history.h"

#include <algorithm>
#include <tuple>

#include "base/record_fields.h"
#include "base/text.h"
#include "viewer/stored/home_files.h"
#include "viewer/stored/record_file.h"
#include "viewer/text/strings.h"

namespace viewer {
namespace {

constexpr std::string_view kFileName = "RQ.LDD";
// Ten slots of 256 bytes.
constexpr std::size_t kRecordSize = 2560;

bool SameAnswer(std::string_view one, std::string_view other) {
  return UpperStr(base::Trim(one)) == UpperStr(base::Trim(other));
}

}  // namespace

InputHistory::InputHistory(platform::Files& files, Question question)
    : files_(files), record_(static_cast<std::size_t>(question)) {
  const Records records = ReadRecords(files, HomeFile(kFileName), kRecordSize).ValueOr({});
  exists_ = record_ < records.size();
  if (!exists_) return;
  base::RecordReader reader(records[record_]);
  for (std::string& slot : slots_) slot = reader.Text(base::kMaxTextLength);
  slots_.front().clear();
}

bool InputHistory::Step(int step) {
  const int next = selected_ + step;
  // A step is refused when only blank slots lie from there on. Past the last slot the range is
  // empty, which counts as blank too, so `next` never leaves the array.
  if (next < 0 || (next > 0 && std::all_of(slots_.begin() + next, slots_.end(), IsBlank))) {
    return false;
  }
  selected_ = next;
  return true;
}

void InputHistory::Push(std::string_view answer) {
  if (SameAnswer(answer, Selected()) || SameAnswer(answer, slots_[1])) return;
  base::Result<Records> records = ReadRecords(files_, HomeFile(kFileName), kRecordSize);
  // If the record was not loaded but is there now, the slots are empty, and saving them would wipe
  // its answers.
  if (!records || (!exists_ && record_ < records->size())) return;

  base::RecordWriter writer;
  writer.Text("", base::kMaxTextLength);
  writer.Text(answer, base::kMaxTextLength);
  // Slots 1 to 8 move down by one, and the oldest answer, in slot 9, drops out.
  for (std::size_t i = 1; i + 1 < slots_.size(); ++i) writer.Text(slots_[i], base::kMaxTextLength);
  // Records before this one may not exist yet: with two in the file and record_ at 4, numbers 2
  // and 3 are filled with zeros.
  records->resize(std::max(records->size(), record_ + 1), std::string(kRecordSize, '\0'));
  (*records)[record_] = writer.Record();
  std::ignore = files_.Save(HomeFile(kFileName), JoinRecords(*records));
}

}  // namespace viewer
