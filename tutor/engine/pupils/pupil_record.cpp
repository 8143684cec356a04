/*
 * Turns a pupil record into a byte string of fixed layout and back. Decode and Encode must go
 * through the fields in the same order and widths, or records already stored would be misread.
 */
#include "tutor/engine/pupils/pupil_record.h"

#include "base/record_fields.h"
#include "base/text.h"

namespace tutor {

PupilRecord PupilRecord::Decode(std::string_view bytes) {
  base::RecordReader reader(bytes);
  PupilRecord record;
  record.PupilName = reader.Text(base::kMaxTextLength);
  record.Password = reader.Text(base::kMaxTextLength);
  record.RegistrationNumber = reader.Number<std::int16_t>();
  record.address.male = reader.Number<std::uint8_t>() != 0;
  record.address.informal = reader.Number<std::uint8_t>() != 0;
  // A table holds its 50 times first and then its 50 error counts, not pairs. The three tables
  // take 3 * 2 * 50 * 4 = 1200 of the 1716 bytes.
  for (auto& table : record.results) {
    for (Score& score : table) score.seconds = reader.Number<std::int32_t>();
    for (Score& score : table) score.errors = reader.Number<std::int32_t>();
  }
  return record;
}

std::string PupilRecord::Encode() const {
  base::RecordWriter writer;
  writer.Text(PupilName, base::kMaxTextLength);
  writer.Text(Password, base::kMaxTextLength);
  writer.Number<std::int16_t>(RegistrationNumber);
  writer.Number<std::uint8_t>(address.male);
  writer.Number<std::uint8_t>(address.informal);
  for (const auto& table : results) {
    for (const Score& score : table) writer.Number<std::int32_t>(score.seconds);
    for (const Score& score : table) writer.Number<std::int32_t>(score.errors);
  }
  return writer.Record();
}

}  // namespace tutor
