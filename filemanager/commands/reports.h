// What the user can ask about the directory and about the line under the cursor. Sizes and
// dates are looked up when they are asked for: in a large directory, examining every file would
// delay the first speech of each run.
#pragma once

#include <cstdint>
#include <optional>

#include "filemanager/panels/panels.h"

namespace filemanager {

class Reports {
 public:
  Reports(const Console& console, platform::Files& files, const ManagerState& state,
          const Panels& panels)
      : console_(console), files_(files), state_(state), panels_(panels) {}

  void SayItemCounts();
  void SayTotalSize();
  void SayPosition();
  void SayItemSize();
  // Asked again while it speaks, it adds the time.
  void SayItemDate();

 private:
  // Nothing on a line that names no item, in a root's header, and for what has gone meanwhile.
  std::optional<platform::DirEntry> FileEntry();
  // Of all the files of the mask, whether the panel had room for them or not.
  // Nothing, once the trouble is said, when the directory cannot be read.
  std::optional<std::int64_t> TotalSize();

  Console console_;
  platform::Files& files_;
  const ManagerState& state_;
  const Panels& panels_;
};

}  // namespace filemanager
