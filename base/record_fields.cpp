/*
 * Reads and writes fields strictly in sequence, so both sides must name the same fields in the
 * same order and widths. A short record only clears the flag.
 */
#include "base/record_fields.h"

#include <algorithm>

#include "base/text.h"

namespace base {

std::string RecordReader::Text(std::size_t capacity) {
  const std::size_t length = Number<std::uint8_t>();
  if (length > capacity) sound_ = false;
  // The whole capacity is consumed whatever the length says, which keeps the next field in place.
  return Bytes(capacity).substr(0, length);
}

std::string RecordReader::Bytes(std::size_t count) {
  std::string bytes = PadRight(rest_.substr(0, count), count, '\0');
  Skip(count);
  return bytes;
}

void RecordReader::Skip(std::size_t count) {
  if (count > rest_.size()) sound_ = false;
  rest_.remove_prefix(std::min(count, rest_.size()));
}

void RecordWriter::Text(std::string_view text, std::size_t capacity) {
  // The capacity must be at most 255 to fit the length byte. "AB" with capacity 4 is stored as 2,
  // "A", "B", 0, 0.
  text = text.substr(0, capacity);
  record_ += static_cast<char>(text.size());
  record_ += PadRight(text, capacity, '\0');
}

}  // namespace base
