/*
 * Measures the free heap, or for the disk kind the free space on the drive that kHomeDir begins
 * with.
 */
#include "viewer/document/memory_gauge.h"

#include <algorithm>
#include <limits>

#include "viewer/stored/home_files.h"

namespace viewer {

std::int64_t MemoryGauge::FreeSpace() const {
  if (settings_.InvokedMemory != MemoryKind::kDisk) return FreeHeap();
  return std::min<std::int64_t>(files_.Space(kHomeDir.front()).ValueOr({}).free_bytes,
                                std::numeric_limits<std::int32_t>::max());
}

}  // namespace viewer
