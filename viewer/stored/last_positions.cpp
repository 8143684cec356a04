/*
 * Keeps one reading position for each document in a file of fixed records. Looking up and storing
 * both read the whole file and compare paths in their stored form, without regard to case. Storing
 * the start of the text removes the record instead of writing one.
 */
#include "viewer/stored/last_positions.h"

#include <algorithm>
#include <tuple>

#include "base/record_fields.h"
#include "viewer/stored/home_files.h"
#include "viewer/stored/record_file.h"

namespace viewer {
namespace {

constexpr std::string_view kFileName = "RQ.LPS";
// 4 for the line, 2 for the column and 81 for the path, which takes one byte more than its
// greatest length.
constexpr std::size_t kRecordSize = 87;

struct LastPositionRecord {
  bool IsOf(std::string_view document) const {
    return UpperStr(path) == UpperStr(StoredPath(document));
  }
  // The numbers come from a file, so they are checked before use. The line has no upper limit
  // here, as the length of the document is not known.
  bool IsValid() const {
    return position.line >= 1 && position.column >= 1 &&
           position.column <= static_cast<int>(kMaxLineLength);
  }

  TextPosition position;
  std::string path;
};

LastPositionRecord Decode(std::string_view record) {
  base::RecordReader reader(record);
  return {{reader.Number<std::int32_t>(), reader.Number<std::uint16_t>()},
          reader.Text(kStoredPathLength)};
}

std::string Encode(std::string_view document, TextPosition position) {
  base::RecordWriter writer;
  writer.Number<std::int32_t>(position.line);
  writer.Number<std::uint16_t>(position.column);
  writer.Text(StoredPath(document), kStoredPathLength);
  return writer.Record();
}

}  // namespace

TextPosition LookUpLastPosition(platform::Files& files, std::string_view document) {
  TextPosition position;
  for (const std::string& bytes :
       ReadRecords(files, HomeFile(kFileName), kRecordSize).ValueOr({})) {
    const LastPositionRecord record = Decode(bytes);
    if (record.IsOf(document) && record.IsValid()) position = record.position;
  }
  return position;
}

void StoreLastPosition(platform::Files& files, std::string_view document, TextPosition position) {
  base::Result<Records> records = ReadRecords(files, HomeFile(kFileName), kRecordSize);
  // Saving after a failed read would replace the positions of all other documents.
  if (!records) return;
  const auto own = std::ranges::find_if(
      *records, [&](const std::string& record) { return Decode(record).IsOf(document); });
  const bool has_record = own != records->end();
  if (position != TextPosition{}) {
    (has_record ? *own : records->emplace_back()) = Encode(document, position);
  } else if (has_record) {
    *own = records->back();
    // The last record has been copied over the removed one, so its old place goes. The order of
    // the records does not matter, as they are found by path.
    records->pop_back();
  } else {
    // There was nothing to remove, so the file is not written.
    return;
  }
  std::ignore = files.Save(HomeFile(kFileName), JoinRecords(*records));
}

}  // namespace viewer
