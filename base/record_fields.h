// Stored records, field by field: little-endian numbers, and texts of a fixed capacity behind a
// length byte.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

// Never reads out of bounds: past the end there are zeros, and a length above a text's capacity
// counts as the capacity. Either leaves the reader not Sound.
class RecordReader {
 public:
  explicit RecordReader(std::string_view record) : rest_(record) {}

  template <std::integral T>
  T Number() {
    std::uint64_t value = 0;
    const std::string bytes = Bytes(sizeof(T));
    for (std::size_t i = 0; i < sizeof(T); ++i) value |= std::uint64_t{bytes[i]} << (8 * i);
    return static_cast<T>(value);
  }
  std::string Text(std::size_t capacity);
  std::string Bytes(std::size_t count);
  void Skip(std::size_t count);

  bool Sound() const { return sound_; }
  std::size_t Remaining() const { return rest_.size(); }

 private:
  std::string_view rest_;
  bool sound_ = true;
};

class RecordWriter {
 public:
  // Name the type, as in Number<std::int16_t>(line): the value is cut to its width.
  template <std::integral T>
  void Number(std::int64_t value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) record_ += static_cast<char>(value >> (8 * i));
  }
  // Takes capacity + 1 bytes; a longer text is cut.
  void Text(std::string_view text, std::size_t capacity);
  void Bytes(std::string_view bytes) { record_ += bytes; }
  void Zeros(std::size_t count) { record_.append(count, '\0'); }

  const std::string& Record() const { return record_; }

 private:
  std::string record_;
};

}  // namespace base
