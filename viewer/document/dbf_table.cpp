/*
 * Reads the header once in the constructor, then fetches one field of one record for each GetLine.
 * The header's fields must be read in their stored order, since the reader moves on with each.
 * Lengths and places from the header are checked against the file size and the record length, and
 * the current field number selects what every line shows.
 */
#include "viewer/document/dbf_table.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/code_page.h"
#include "base/record_fields.h"
#include "viewer/text/numbers.h"

namespace viewer {
namespace {

// The size of the header's fixed start, and of each field descriptor behind it.
constexpr int kBlockSize = 32;
constexpr char kEndOfDescriptors = 0x0D;
constexpr int kMaxFields = 255;
constexpr std::size_t kNameLength = 11;
constexpr std::size_t kDateLength = 8;

std::string ReadUpdateDate(base::RecordReader& header) {
  const int year = header.Number<std::uint8_t>();
  const int month = header.Number<std::uint8_t>();
  const int day = header.Number<std::uint8_t>();
  // Year 124 becomes "24", while year 5 stays "5" without a leading zero.
  const std::string short_year = year < 100 ? std::to_string(year) : TwoDigits(year % 100);
  return (TwoDigits(day) + '/' + TwoDigits(month) + '/' + short_year).substr(0, kDateLength);
}

DbfField ReadDescriptor(std::string_view descriptor) {
  base::RecordReader reader(descriptor);
  const std::string name = reader.Bytes(kNameLength);
  // Braces evaluate their items from left to right, so the reads follow the order of the bytes.
  // Parentheses would not promise that.
  return {name.substr(0, name.find('\0')), reader.Number<char>(), reader.Number<std::int32_t>(),
          reader.Number<std::uint8_t>()};
}

}  // namespace

std::string_view DbfField::TypeName() const {
  switch (type) {
    case 'C': return "символьный"_cp;
    case 'D': return "датовый"_cp;
    case 'F': return "с плав. точкой"_cp;
    case 'G': return "общий"_cp;
    case 'L': return "логический"_cp;
    case 'M': return "текстовый"_cp;
    case 'N': return "числовой"_cp;
    default: return {};
  }
}

DbfTable::DbfTable(BufferedFile file) : file_(std::move(file)) {
  base::RecordReader header(file_.Read(0, kBlockSize));
  header.Skip(1);
  updated_ = ReadUpdateDate(header);
  const std::int64_t claimed_records = header.Number<std::uint32_t>();
  header_length_ = header.Number<std::uint16_t>();
  record_length_ = header.Number<std::uint16_t>();
  ReadFields();
  // The record count stays 0 here, which avoids a division by zero and keeps GetLine from indexing
  // an empty field list.
  if (fields_.empty() || record_length_ == 0) return;
  // A file of 1000 bytes with a header of 97 and records of 100 holds 9 whole records, even if the
  // header claims 50. A header longer than the file gives a negative number, which the clamp turns
  // into 0.
  const std::int64_t whole_records = (file_.Size() - header_length_) / record_length_;
  record_count_ = std::clamp<LineNumber>(std::min(claimed_records, whole_records), 0,
                                         std::numeric_limits<std::int32_t>::max());
}

void DbfTable::ReadFields() {
  std::int64_t next_place = 1;  // A record begins with its deletion mark.
  // The whole descriptor must lie inside the header: with a length of 97, those at 32 and 64 are
  // read and 96 is not.
  for (int at = kBlockSize; at + kBlockSize <= header_length_ && FieldCount() < kMaxFields;
       at += kBlockSize) {
    const std::string_view descriptor = file_.Read(at, kBlockSize);
    if (descriptor.size() < kBlockSize || descriptor.front() == kEndOfDescriptors) return;
    DbfField& field = fields_.emplace_back(ReadDescriptor(descriptor));
    // Many programs leave the displacement out.
    if (field.displacement < 1 || field.displacement + field.width > record_length_) {
      // The fields are then taken to lie one after another: widths 10 and 5 give places 1 and 11.
      field.displacement = next_place;
    }
    next_place += field.width;
  }
}

// Keeps field_ between 1 and FieldCount(), as GetLine and Field index with it unchecked.
bool DbfTable::MoveField(Direction direction) {
  const int next = field_ + StepOf(direction);
  if (next < 1 || next > FieldCount()) return false;
  field_ = next;
  return true;
}

std::string DbfTable::GetLine(LineNumber line) {
  if (line < 1 || line > record_count_) return {};
  const DbfField& field = fields_[field_ - 1];
  // A place worked out from the widths can still run past the record. With a record length of 20,
  // place 15 and width 10, only 5 bytes are read, so nothing of the next record shows.
  const auto width = std::clamp<std::int64_t>(record_length_ - field.displacement, 0, field.width);
  const std::int64_t record = header_length_ + (line - 1) * record_length_;
  std::string value(file_.Read(record + field.displacement, width));
  // Some writers pad a field with zero bytes, which the screen shows as blanks, and so they are.
  std::ranges::replace(value, '\0', ' ');
  // "20240131" becomes "31/01/2024". A date cut short by a failed read is returned as it is, since
  // substr would throw on a value shorter than 6.
  if (field.type != 'D' || value.size() != kDateLength) return value;
  return value.substr(6) + '/' + value.substr(4, 2) + '/' + value.substr(0, 4);
}

}  // namespace viewer
