/*
 * Unpacks imploded data: a two-byte header, then items that are each a literal or a copy of
 * earlier output, until a copy's length is the end mark. BitReader turns the source into bit
 * fields and prefix-code symbols. Exploder gathers the output in recent_, which is both the write
 * buffer and the history for copies. Run begins with the header, so each call of Explode makes a
 * new Exploder.
 */
#include "platform/api/explode.h"

#include <string>

#include "base/byte_reader.h"
#include "platform/explode/format.h"

namespace platform {
namespace {

using namespace implode;

// Past the end of the data it gives zeros and is Exhausted.
class BitReader {
 public:
  explicit BitReader(base::ByteSource& source) : bytes_(source) {}

  int Bits(int count) {
    for (; held_ < count; held_ += 8) {
      const std::optional<char> byte = bytes_.Next();
      exhausted_ |= !byte;
      bits_ |= byte.value_or(0) << held_;
    }
    const int value = bits_ & ((1 << count) - 1);
    bits_ >>= count;
    held_ -= count;
    return value;
  }

  // The codes are complete, so any bits come to a symbol.
  int Symbol(const PrefixCode& code) {
    // Words of one length rank from all ones downward, hence the inverted bit. With one word of
    // length 1 and two of length 2, bit 1 gives index 0. Bits 0, 0 give rank 1, less the one
    // shorter word 0, then 0 * 2 + 1 = 1, so index 1 + 1 = 2.
    int shorter_words = 0;
    int rank_in_length = 0;
    for (int bits = 1;; ++bits) {
      rank_in_length = rank_in_length * 2 + (Bits(1) ^ 1);
      const int words = code.words_of_length[bits];
      if (rank_in_length < words) return code.symbols_by_word[shorter_words + rank_in_length];
      rank_in_length -= words;
      shorter_words += words;
    }
  }

  bool Exhausted() const { return exhausted_; }

 private:
  base::ByteReader bytes_;
  int bits_ = 0;
  int held_ = 0;
  bool exhausted_ = false;
};

class Exploder {
 public:
  Exploder(base::ByteSource& packed, base::ByteSink& unpacked) : in_(packed), out_(unpacked) {}

  ExplodeResult Run() {
    const int mode = in_.Bits(8);
    low_bits_ = in_.Bits(8);
    // Tested before the values, so that a header cut short counts as an early end and not as a bad
    // header.
    if (in_.Exhausted()) return ExplodeResult::kEarlyEnd;
    if (mode > static_cast<int>(Literals::kCoded)) return ExplodeResult::kBadHeader;
    if (low_bits_ < kLeastLowBits || low_bits_ > kMostLowBits) return ExplodeResult::kBadHeader;
    literals_ = static_cast<Literals>(mode);

    for (;;) {
      const std::optional<ExplodeResult> end = in_.Bits(1) == 0 ? TakeLiteral() : TakeCopy();
      // Zeros read past the end can pass for real items, so exhaustion outranks whatever result
      // they gave.
      if (in_.Exhausted()) return ExplodeResult::kEarlyEnd;
      if (end) return *end;
      if (recent_.size() >= kBlockSize && !WriteAllBut(kMaxDistance)) {
        return ExplodeResult::kWriteFailed;
      }
    }
  }

 private:
  static constexpr std::size_t kBlockSize = 32 << 10;

  // These two give a result when the unpacking is over.
  std::optional<ExplodeResult> TakeLiteral() {
    const int byte = literals_ == Literals::kCoded ? in_.Symbol(kLiteralCode) : in_.Bits(8);
    recent_ += static_cast<char>(byte);
    return std::nullopt;
  }

  std::optional<ExplodeResult> TakeCopy() {
    const LengthClass length_class = kLengthClasses[in_.Symbol(kLengthCode)];
    const int length = length_class.base + in_.Bits(length_class.extra_bits);
    // No distance follows the end mark; what is left in recent_ is written here.
    if (length == kEndMarkLength) {
      return WriteAllBut(0) ? ExplodeResult::kDone : ExplodeResult::kWriteFailed;
    }
    const int low_bits = LowBitsOfDistance(length, low_bits_);
    const int high = in_.Symbol(kDistanceCode);
    // The added 1 makes the nearest source the last byte made. With 6 low bits, a high part of 2
    // and low bits of 5 give 2 * 64 + 5 + 1 = 134.
    const std::size_t distance = (high << low_bits) + in_.Bits(low_bits) + 1;
    if (distance > recent_.size()) return ExplodeResult::kBadDistance;
    // Byte by byte, as a copy may overlap what it makes.
    for (int i = 0; i < length; ++i) recent_ += recent_[recent_.size() - distance];
    return std::nullopt;
  }

  bool WriteAllBut(std::size_t kept) {
    // `kept` must not exceed the size of recent_, or the unsigned count wraps. The bytes are
    // erased even if the write fails, as both callers then end the run.
    const std::size_t count = recent_.size() - kept;
    const base::DosError error = out_.Write(std::string_view(recent_).substr(0, count));
    recent_.erase(0, count);
    return !base::Failed(error);
  }

  BitReader in_;
  base::ByteSink& out_;
  Literals literals_ = Literals::kPlain;
  int low_bits_ = 0;
  std::string recent_;  // Not yet written; it holds all that a copy can reach.
};

}  // namespace

ExplodeResult Explode(base::ByteSource& packed, base::ByteSink& unpacked) {
  return Exploder(packed, unpacked).Run();
}

}  // namespace platform
