/*
 * Packs greedily in one pass: at the present place Implode takes the longest earlier run that
 * FindCopy offers, or else one literal, and it closes with the end mark. All output runs through
 * one BitWriter, so the order of the writes is the layout of the packed data.
 */
#include "platform/explode/implode.h"

#include <algorithm>

namespace platform::implode {
namespace {

class BitWriter {
 public:
  void Bits(int value, int count) {
    for (int i = 0; i < count; ++i, ++written_) {
      if (written_ % 8 == 0) bytes_ += '\0';
      bytes_.back() |= ((value >> i) & 1) << (written_ % 8);
    }
  }
  void Symbol(const PrefixCode& code, int symbol) {
    const PrefixCode::Word word = code.words[symbol];
    // Bits sends low bits first but a word goes high bit first, hence one call per bit. Length 3
    // has the word 00 and goes out as 1, 1.
    for (int i = word.bits - 1; i >= 0; --i) Bits(~word.value >> i, 1);
  }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
  std::size_t written_ = 0;
};

struct Copy {
  int length = 0;
  int distance = 0;
};

int Reach(int length, int low_bits) {
  constexpr int kHighBits = 6;
  return 1 << (kHighBits + LowBitsOfDistance(length, low_bits));
}

// The longest run at `place` that also stands within reach before it, and of those the nearest.
Copy FindCopy(std::string_view bytes, std::size_t place, int low_bits) {
  const std::string_view ahead = bytes.substr(place, kEndMarkLength - 1);
  const int farthest = static_cast<int>(std::min(place, kMaxDistance));
  Copy best;
  for (int distance = 1; distance <= farthest; ++distance) {
    const char* earlier = ahead.data() - distance;
    if (*earlier != ahead.front()) continue;
    // The earlier run may overlap the place itself: in "aaaa" at place 1, distance 1 gives length
    // 3.
    const int length = std::mismatch(ahead.begin(), ahead.end(), earlier).first - ahead.begin();
    // Two bytes reach back only 256. The strict comparison keeps the nearest of equal runs.
    if (length > best.length && distance <= Reach(length, low_bits)) best = {length, distance};
  }
  return best;
}

void WriteLength(BitWriter& out, int length) {
  // Expects 2 to 519. Length 20 is class 10, base 16, with 4 in its three extra bits.
  const auto found = std::ranges::find_if(kLengthClasses, [length](LengthClass candidate) {
    return length >= candidate.base && length < candidate.base + (1 << candidate.extra_bits);
  });
  out.Bits(1, 1);
  out.Symbol(kLengthCode, static_cast<int>(found - kLengthClasses));
  out.Bits(length - found->base, found->extra_bits);
}

void WriteCopy(BitWriter& out, Copy copy, int low_bits) {
  WriteLength(out, copy.length);
  const int bits = LowBitsOfDistance(copy.length, low_bits);
  // Distance 100 with four low bits is stored as 99: high part 6, low part 3.
  out.Symbol(kDistanceCode, (copy.distance - 1) >> bits);
  out.Bits(copy.distance - 1, bits);
}

void WriteLiteral(BitWriter& out, char byte, Literals literals) {
  out.Bits(0, 1);
  if (literals == Literals::kCoded) return out.Symbol(kLiteralCode, byte);
  out.Bits(byte, 8);
}

}  // namespace

std::string Implode(std::string_view bytes, Literals literals, int low_bits) {
  BitWriter out;
  out.Bits(static_cast<int>(literals), 8);
  out.Bits(low_bits, 8);
  for (std::size_t place = 0; place < bytes.size();) {
    // No length class exists for 1, so a single matching byte goes out as a literal.
    if (const Copy copy = FindCopy(bytes, place, low_bits); copy.length > 1) {
      WriteCopy(out, copy, low_bits);
      place += copy.length;
    } else {
      WriteLiteral(out, bytes[place++], literals);
    }
  }
  WriteLength(out, kEndMarkLength);
  return out.Bytes();
}

}  // namespace platform::implode
