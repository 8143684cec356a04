// The one form that sound has in the host: mono, 16 bits, at espeak-ng's rate.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace platform {

using Sample = std::int16_t;
inline constexpr int kSampleRate = 22050;

constexpr std::size_t SamplesIn(std::chrono::microseconds duration) {
  return duration.count() > 0 ? duration.count() * kSampleRate / 1'000'000 : 0;
}

}  // namespace platform
