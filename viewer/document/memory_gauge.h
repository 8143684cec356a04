// How much room there is in the kind of memory that the user has chosen.
#pragma once

#include <cstdint>

#include "platform/api/files.h"
#include "platform/api/process.h"
#include "viewer/settings/viewer_settings.h"

namespace viewer {

class MemoryGauge {
 public:
  MemoryGauge(const platform::Process& process, platform::Files& files,
              const ViewerSettings& settings)
      : process_(process), files_(files), settings_(settings) {}

  // In bytes, capped to 31 bits.
  std::int64_t FreeSpace() const;
  std::int64_t FreeHeap() const { return process_.FreeMemory(); }
  // Whether the chosen kind is Low and has less than this.
  bool LowMemoryLacks(std::int64_t bytes) const {
    return settings_.InvokedMemory == MemoryKind::kLow && FreeHeap() < bytes;
  }

 private:
  const platform::Process& process_;
  platform::Files& files_;
  const ViewerSettings& settings_;
};

}  // namespace viewer
