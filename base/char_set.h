// A set of code page characters that can be a constant.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace base {

// One bit for each of the 256 codes: code c is bit c % 64 of word c / 64, so E0h (224) is bit 32
// of word 3. This needs a char that is unsigned; a negative one would index before the array.
class CharSet {
 public:
  constexpr CharSet() = default;
  constexpr explicit CharSet(std::string_view members) {
    for (const char c : members) Add(c);
  }
  // Both ends are included.
  static constexpr CharSet Range(char first, char last) {
    CharSet set;
    // The counter is an int because a char could never pass FFh, and a range up to there would not
    // end. A first above last gives the empty set.
    for (int code = first; code <= last; ++code) set.Add(static_cast<char>(code));
    return set;
  }

  constexpr bool Has(char c) const { return words_[c / 64] & Bit(c); }
  constexpr void Add(char c) { words_[c / 64] |= Bit(c); }
  constexpr void Remove(char c) { words_[c / 64] &= ~Bit(c); }

  friend constexpr CharSet operator|(CharSet one, const CharSet& other) {
    for (std::size_t i = 0; i < one.words_.size(); ++i) one.words_[i] |= other.words_[i];
    return one;
  }
  bool operator==(const CharSet&) const = default;

 private:
  static constexpr std::uint64_t Bit(char c) { return std::uint64_t{1} << (c % 64); }

  std::array<std::uint64_t, 4> words_{};
};

}  // namespace base
