// How much memory a program may still take.
#pragma once

#include <cstdint>

#include "platform/api/process.h"

namespace speech {

// In bytes, a multiple of 8.
inline std::int64_t CountFreeHeap(const platform::Process& process) {
  return process.FreeMemory() / 8 * 8;
}

}  // namespace speech
