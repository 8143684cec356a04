// What the user can ask about the directory and about the line under the cursor.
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
  std::optional<std::uint32_t> ItemTime();

  Console console_;
  platform::Files& files_;
  const ManagerState& state_;
  const Panels& panels_;
};

}  // namespace filemanager
