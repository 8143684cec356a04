// Any bytes unpack without harm, and any bytes survive being packed and unpacked.
#include <cstdint>
#include <cstdlib>

#include "platform/api/explode.h"
#include "platform/explode/implode.h"

namespace {

std::string Unpack(std::string_view packed) {
  base::StringSource source(packed);
  base::StringSink sink;
  return platform::Explode(source, sink) == platform::ExplodeResult::kDone ? sink.Bytes() : "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(data, data + size);
  // The size alone picks one of six headers: 7 bytes give coded literals and five low bits.
  const auto literals = static_cast<platform::implode::Literals>(size % 2);
  const int low_bits = platform::implode::kLeastLowBits + static_cast<int>(size % 3);

  Unpack(bytes);
  // A valid header in front lets the same bytes get past the header check and reach the bits
  // behind it.
  Unpack(std::string{static_cast<char>(literals), static_cast<char>(low_bits)} + bytes);

  // FindCopy tries one distance after another, so a short sample bounds the time of a run.
  const std::string sample = bytes.substr(0, 300);
  if (Unpack(platform::implode::Implode(sample, literals, low_bits)) != sample) std::abort();
  return 0;
}
