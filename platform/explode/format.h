// The "implode" format, as far as packing and unpacking share it.
//
// Two header bytes give the literal mode and the number of low bits of a distance. Bits follow, the
// lowest of each byte first: 0 and a literal byte, or 1, a length and a distance, which copy bytes
// that were unpacked before. The greatest length is the end mark.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform::implode {

enum class Literals { kPlain = 0, kCoded = 1 };

inline constexpr int kLeastLowBits = 4;
inline constexpr int kMostLowBits = 6;
inline constexpr std::size_t kMaxDistance = 4096;
inline constexpr int kEndMarkLength = 519;

// The shortest copies reach less far than the header says.
constexpr int LowBitsOfDistance(int length, int low_bits) { return length == 2 ? 2 : low_bits; }

// A length is the base of its class plus a number of `extra_bits` bits.
struct LengthClass {
  int base;
  int extra_bits;
};
inline constexpr LengthClass kLengthClasses[] = {
    {3, 0},  {2, 0},  {4, 0},  {5, 0},  {6, 0},  {7, 0},  {8, 0},   {9, 0},
    {10, 1}, {12, 2}, {16, 3}, {24, 4}, {40, 5}, {72, 6}, {136, 7}, {264, 8}};

// One of the format's three fixed prefix codes. They are canonical: shorter words come first, and
// words of one length are in the order of their symbols. A word is stored inverted, high bit first.
struct PrefixCode {
  static constexpr int kMaxBits = 13;

  struct Word {
    std::uint16_t value;
    int bits;
  };

  // One hexadecimal digit for each symbol: the length of its word.
  explicit constexpr PrefixCode(std::string_view word_lengths) {
    std::uint16_t value = 0;
    std::size_t rank = 0;
    for (int bits = 1; bits <= kMaxBits; ++bits, value <<= 1) {
      for (std::size_t symbol = 0; symbol < word_lengths.size(); ++symbol) {
        if (word_lengths[symbol] != "0123456789ABCD"[bits]) continue;
        words[symbol] = {value++, bits};
        symbols_by_word[rank++] = static_cast<std::uint8_t>(symbol);
        ++words_of_length[bits];
      }
    }
  }

  std::array<Word, 256> words{};
  std::array<std::uint8_t, 256> symbols_by_word{};
  std::array<int, kMaxBits + 1> words_of_length{};
};

inline constexpr PrefixCode kLiteralCode(
    "BCCCCCCCC87CC7CCCCCCCCCCCCDCCCCC4A8CACA87789767876777787788CB79B"
    "C676657886B967667B66679899B8B9C8C566656665B756556A55558788ABBCCC"
    "DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDCCCCCCCCCCCCCCCC"
    "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCDCDDDCDDDCDDDDCDDDCCCDDDDDDDDDDD");
inline constexpr PrefixCode kLengthCode("2333444555566677");
// For the bits of a distance above its low ones.
inline constexpr PrefixCode kDistanceCode(
    "2445555666666666666666777777777777777777777777778888888888888888");

}  // namespace platform::implode
