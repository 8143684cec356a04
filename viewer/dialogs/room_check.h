// Menus and dialogs do not open when the memory of the kind Low has no room for them.
#pragma once

#include "viewer/document/memory_gauge.h"
#include "viewer/ui/boxes.h"

namespace viewer {

// Reports it when there is none.
inline bool HasRoom(const Ui& ui, const MemoryGauge& memory, int bytes) {
  if (!memory.LowMemoryLacks(bytes)) return true;
  ShowError(ui, Error::kNoMemory);
  return false;
}

}  // namespace viewer
