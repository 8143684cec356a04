// How loading a document can end the whole program. It is caught in Main.
#pragma once

namespace viewer {

// What a table needs besides its file.
inline constexpr int kTableMemory = 1040;

enum class FatalExit {
  kNoMemoryForTable,
  kNoLineStore,
  kLineNotStored,
  kInterrupted,
  kNoSuchDocument,
  kDocumentUnreadable,
};

}  // namespace viewer
