/*
 * Checks Explode against a fixed packed example, against what Implode packs, and against damaged
 * input. Unpack returns the result code along with whatever reached the sink, so a test can look
 * at either or both.
 */
#include "platform/api/explode.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/explode/implode.h"

namespace platform {
namespace {

using namespace std::string_view_literals;
using implode::Implode;
using implode::Literals;

// Plain literals, four low bits, then the literals A and I, a copy of 11 bytes from 2 back and the
// end mark.
constexpr std::string_view kPackedExample = "\x00\x04\x82\x24\x25\x8F\x80\x7F"sv;

std::pair<ExplodeResult, std::string> Unpack(std::string_view packed) {
  base::StringSource source(packed);
  base::StringSink sink;
  const ExplodeResult result = Explode(source, sink);
  return {result, sink.Bytes()};
}

// Every byte value, and repeats of all lengths and distances, over more than one block.
std::string VariedBytes() {
  std::mt19937 random(1);
  std::string bytes;
  for (int code = 0; code < 256; ++code) bytes += static_cast<char>(code);
  while (bytes.size() < 40'000) {
    const std::size_t distance = 1 + random() % std::min<std::size_t>(bytes.size(), 4200);
    for (int left = random() % (2 << random() % 10); left > 0; --left) {
      // The index is taken anew for each byte, so a run longer than its distance repeats its own
      // output.
      bytes += bytes[bytes.size() - distance];
    }
    bytes += static_cast<char>(random());
  }
  return bytes;
}

TEST(ExplodeTest, UnpacksThePublishedExample) {
  EXPECT_EQ(Unpack(kPackedExample), std::pair(ExplodeResult::kDone, std::string("AIAIAIAIAIAIA")));
}

TEST(ExplodeTest, UnpacksWhatWasPackedInBothLiteralModes) {
  const std::string bytes = VariedBytes();
  for (const auto& [literals, low_bits] : {std::pair{Literals::kPlain, 6}, {Literals::kCoded, 4}}) {
    const std::string packed = Implode(bytes, literals, low_bits);
    EXPECT_LT(packed.size(), bytes.size());
    // Compared with == so that a failure does not print 40,000 bytes.
    EXPECT_TRUE(Unpack(packed) == std::pair(ExplodeResult::kDone, bytes)) << low_bits;
  }
}

TEST(ExplodeTest, RefusesDamagedData) {
  EXPECT_EQ(Unpack("\x02\x04\x01\xFF"sv).first, ExplodeResult::kBadHeader);
  EXPECT_EQ(Unpack("\x00\x03\x01\xFF"sv).first, ExplodeResult::kBadHeader);
  EXPECT_EQ(Unpack("\x00\x07\x01\xFF"sv).first, ExplodeResult::kBadHeader);
  // 0x1F opens with a copy of length 3 from distance 1 while nothing is unpacked yet.
  EXPECT_EQ(Unpack("\x00\x04\x1F\x00\x01\xFF"sv).first, ExplodeResult::kBadDistance);
  for (std::size_t size = 0; size < kPackedExample.size(); ++size) {
    EXPECT_EQ(Unpack(kPackedExample.substr(0, size)).first, ExplodeResult::kEarlyEnd) << size;
  }
}

}  // namespace
}  // namespace platform
